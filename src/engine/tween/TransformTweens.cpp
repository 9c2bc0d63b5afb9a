/*
 * Builds the tweens that work on a transform. Most go through Drive, which reads a property when
 * the tween begins and lets a plan turn that start value into a function of the progress. Shakes
 * go through Shaking instead, because overlapping ones must agree on a common rest value. Both end
 * in Tween::Custom and name the transform as the tween's target.
 */
#include "engine/app/AppWide.h"
#include "engine/math/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Shaker.h"
#include "engine/tween/Tween.h"

// A tween is never played once its target is gone, so these hold the transform by reference.
namespace quillory {
namespace {

template <class T>
using Property = detail::TransformProperty<T>;

constexpr Property<Vec3> kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Property<Vec3> kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property<Vec3> kLocalScale{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr Property<Quat> kRotation{&Transform::Rotation, &Transform::SetRotation};
constexpr Property<Quat> kLocalRotation{&Transform::LocalRotation, &Transform::SetLocalRotation};

/// Shakes are only for show, and must not use up the game's random numbers.
struct ShakeRandom : RandomStream {};

/// `plan` is given the property's start value, and returns its value as a function of the progress.
template <class T, class Plan>
Tween Drive(const Object& owner, Transform& target, Property<T> property, float seconds, Plan plan) {
  // Runs when the tween begins, not when it is made, so a delayed tween or a later step of a
  // sequence starts from wherever the target is by then.
  const auto begin = [&target, property, plan]() -> Tween::Apply {
    return [&target, property, valueAt = plan((target.*property.get)())](Tween::Progress at) {
      (target.*property.set)(valueAt(at));
    };
  };
  // Naming the target is what makes the captured reference sound: the tween counts as ended once
  // the target is gone, and KillAll on the target finds it.
  return Tween::Custom(owner, seconds, begin).On(target);
}

Tween Blend(const Object& owner, Transform& target, Property<Vec3> property, Vec3 to, float seconds) {
  return Drive(owner, target, property, seconds,
               [to](Vec3 from) { return [=](Tween::Progress at) { return glm::mix(from, to, at.eased); }; });
}

Tween BlendAxis(const Object& owner, Transform& target, Property<Vec3> property, Axis axis, float to, float seconds) {
  return Drive(owner, target, property, seconds, [&target, property, index = static_cast<int>(axis), to](Vec3 from) {
    return [=, &target](Tween::Progress at) {
      // Read afresh every frame, so that only one component is overwritten and tweens on different
      // axes can run together. With a value of (2, 9, 4), going from y = 1 to 5 and halfway there,
      // this writes (2, 3, 4).
      Vec3 value = (target.*property.get)();
      value[index] = glm::mix(from[index], to, at.eased);
      return value;
    };
  });
}

auto Turning(Quat from, Quat to) {
  // Slerp falls back to a plain mix when the rotations are almost equal, and an ease may
  // overshoot, so the result is brought back to unit length.
  return [=](Tween::Progress at) { return glm::normalize(glm::slerp(from, to, at.eased)); };
}

/// `axes` has a 0 for each axis along which the point's offset is ignored.
Tween TurnTowards(const Object& owner, Transform& target, Vec3 point, Vec3 axes, float seconds) {
  return Drive(owner, target, kRotation, seconds, [&target, point, axes](Quat from) {
    // Worked out once, from where the target stands when the tween begins; it does not aim again
    // if the target moves during the turn.
    const Vec3 direction = Normalized((point - target.Position()) * axes);
    // A point at the target's own position, or one that differs only along ignored axes, gives no
    // direction, and the target then keeps its rotation.
    return Turning(from, direction == kZero ? from : LookRotation(direction));
  });
}

Vec3 Offset(Vec3 rest, Vec3 offset) { return rest + offset; }
// The offset is multiplied on the right, so it turns about the axes of the rest rotation.
Quat Offset(Quat rest, Vec3 angles) { return rest * Euler(angles); }

template <class T>
Tween Shaking(const Object& owner, Transform& target, Property<T> property, const Shake& shake, float seconds) {
  const auto begin = [&target, property, shake, seconds]() -> Tween::Apply {
    const ShakeTrack track(shake, seconds, Service<ShakeRandom>());
    // The shaker lives as long as this function does, and its destructor restores the rest value.
    // That is how a shake that is killed also leaves its target at rest.
    return [track, shaker = detail::Shaker<T>::Begin(target, property)](Tween::Progress at) {
      // Each offset is added to the rest value, not to the current one, so the swings do not pile
      // up. Linear progress is used, so the tween's ease has no effect on a shake.
      shaker->Show(Offset(shaker->Rest(), track.OffsetAt(at.linear)));
    };
  };
  return Tween::Custom(owner, seconds, begin).On(target);
}

}  // namespace

Tween Tween::Move(const Object& owner, Transform& target, Vec3 to, float seconds) {
  return Blend(owner, target, kPosition, to, seconds);
}

Tween Tween::LocalMove(const Object& owner, Transform& target, Vec3 to, float seconds) {
  return Blend(owner, target, kLocalPosition, to, seconds);
}

Tween Tween::Move(const Object& owner, Transform& target, Axis axis, float to, float seconds) {
  return BlendAxis(owner, target, kPosition, axis, to, seconds);
}

Tween Tween::LocalMove(const Object& owner, Transform& target, Axis axis, float to, float seconds) {
  return BlendAxis(owner, target, kLocalPosition, axis, to, seconds);
}

Tween Tween::Jump(const Object& owner, Transform& target, Vec3 to, float height, int jumps, float seconds) {
  return Drive(owner, target, kPosition, seconds, [=](Vec3 from) {
    return [=](Progress at) {
      // The place within the current hop, from 0 to 1. With 2 jumps, a quarter of the time gives
      // 0.5, the top of the first hop; fewer than 1 jump counts as 1.
      const float hop = Repeat(at.linear * static_cast<float>(std::max(jumps, 1)), 1);
      // The parabola 4 * hop * (1 - hop) is 0 at both ends of a hop and 1 in the middle, so
      // `height` is the peak above the straight way.
      return glm::mix(from, to, at.eased) + kUp * (4 * height * hop * (1 - hop));
    };
  });
}

Tween Tween::Path(const Object& owner, Transform& target, std::vector<Vec3> waypoints, float seconds, PathShape shape) {
  return Drive(owner, target, kPosition, seconds, [waypoints = std::move(waypoints), shape](Vec3 from) {
    std::vector<Vec3> points = waypoints;
    // The start is known only now, so the spline has to be built when the tween begins.
    points.insert(points.begin(), from);
    return [spline = Spline(std::move(points), shape)](Progress at) { return spline.PointAt(at.eased); };
  });
}

Tween Tween::Rotate(const Object& owner, Transform& target, Quat to, float seconds) {
  return Drive(owner, target, kRotation, seconds, [to](Quat from) { return Turning(from, to); });
}

Tween Tween::LocalRotate(const Object& owner, Transform& target, Quat to, float seconds) {
  return Drive(owner, target, kLocalRotation, seconds, [to](Quat from) { return Turning(from, to); });
}

Tween Tween::LocalSpin(const Object& owner, Transform& target, Vec3 toAngles, float seconds) {
  return Drive(owner, target, kLocalRotation, seconds, [toAngles](Quat from) {
    // Mixes angles instead of rotations, since a rotation cannot tell 720 degrees from 0. From 0
    // to 720, halfway is 360, after one whole turn. The angles in `toAngles` are where it ends,
    // not an amount to add.
    return [toAngles, angles = EulerAngles(from)](Progress at) { return Euler(glm::mix(angles, toAngles, at.eased)); };
  });
}

Tween Tween::LookAt(const Object& owner, Transform& target, Vec3 point, float seconds) {
  return TurnTowards(owner, target, point, kOne, seconds);
}

Tween Tween::Face(const Object& owner, Transform& target, Vec3 point, float seconds) {
  // The flattened mask drops the difference in height, so the target does not tilt towards the
  // point.
  return TurnTowards(owner, target, point, Flat(kOne), seconds);
}

Tween Tween::Scale(const Object& owner, Transform& target, Vec3 to, float seconds) {
  return Blend(owner, target, kLocalScale, to, seconds);
}

Tween Tween::Scale(const Object& owner, Transform& target, float to, float seconds) {
  return Scale(owner, target, Vec3(to), seconds);
}

Tween Tween::ShakePosition(const Object& owner, Transform& target, const Shake& shake, float seconds) {
  return Shaking(owner, target, kLocalPosition, shake, seconds);
}

Tween Tween::ShakeRotation(const Object& owner, Transform& target, const Shake& shake, float seconds) {
  return Shaking(owner, target, kLocalRotation, shake, seconds);
}

Tween Tween::ShakeScale(const Object& owner, Transform& target, const Shake& shake, float seconds) {
  return Shaking(owner, target, kLocalScale, shake, seconds);
}

}  // namespace quillory
