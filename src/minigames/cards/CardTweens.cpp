/*
 * Builds the card table's position and scale tweens on one shared easing curve. The three public
 * functions differ only in the getter and setter that they give to Along, which does the
 * interpolation.
 */
#include "minigames/cards/CardTweens.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace quillory {
namespace {

constexpr float kOvershoot = 1.70158f * 1.525f;

using Getter = Vec3 (*)(const Transform&);
using Setter = void (*)(Transform&, Vec3);

Tween Along(const Object& owner, Transform& target, Vec3 to, float seconds, Getter get, Setter set) {
  Transform* moved = &target;
  return Tween::Custom(owner, seconds,
                       [moved, to, get, set]() -> Tween::Apply {
                         // Read when the tween asks for its apply function, not when it is built,
                         // so a step late in a sequence starts from where the earlier steps left
                         // the card.
                         const Vec3 from = get(*moved);
                         return [moved, from, to, set](Tween::Progress at) {
                           set(*moved, at.linear >= 1 ? to : LerpUnclamped(from, to, InOutBack(at.linear)));
                         };
                       })
      .On(target);
}

}  // namespace

float InOutBack(float time) {
  const float t = Clamp01(time) * 2;
  // The two halves meet at 0.5. A time of 0.25 gives about -0.1, a tenth of the way behind the
  // start, and 0.75 gives about 1.1, which is why the caller interpolates unclamped.
  if (t < 1) return t * t * ((kOvershoot + 1) * t - kOvershoot) / 2;
  const float u = t - 2;
  return (u * u * ((kOvershoot + 1) * u + kOvershoot) + 2) / 2;
}

Tween MoveInOutBack(const Object& owner, Transform& target, Vec3 to, float seconds) {
  return Along(
      owner, target, to, seconds, [](const Transform& t) { return t.Position(); },
      [](Transform& t, Vec3 at) { t.SetPosition(at); });
}

Tween LocalMoveInOutBack(const Object& owner, Transform& target, Vec3 to, float seconds) {
  return Along(
      owner, target, to, seconds, [](const Transform& t) { return t.LocalPosition(); },
      [](Transform& t, Vec3 at) { t.SetLocalPosition(at); });
}

Tween ScaleInOutBack(const Object& owner, Transform& target, float to, float seconds) {
  return Along(
      owner, target, Vec3(to), seconds, [](const Transform& t) { return t.LocalScale(); },
      [](Transform& t, Vec3 at) { t.SetLocalScale(at); });
}

}  // namespace quillory
