/*
 * Hands each of the frame's touches to the interface first and, if that does not claim it, to the
 * colliders in the world. A press goes to the collider under the finger, which is remembered by
 * finger so that the release reaches the same one, wherever the finger is by then. While a touch
 * is delivered, pointerPosition is its own; the former value is put back afterwards.
 */
#include "engine/input/PointerEvents.h"

#include "engine/input/InputState.h"
#include "engine/input/PressListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/NotifyCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/PointerRouter.h"

namespace quillory {
namespace {

constexpr Vec2 kFarOffScreen{-1e5f, -1e5f};

Ref<Collider> ColliderAt(Vec2 screenPoint) {
  const std::optional<CameraView> view = Camera::LiveView();
  if (!view) return nullptr;
  const Ray ray = view->ViewportRay(screenPoint / Vec2(Screen::Current().size));
  const std::optional<Hit> hit = Physics::CastRay(ray, view->farClip, Camera::Live()->PressableLayers());
  return hit ? hit->collider : nullptr;
}

}  // namespace

void PointerEvents::Deliver() {
  InputState& input = InputState::Current();
  const Vec2 lastPosition = input.pointerPosition;
  for (const Touch& touch : input.touches) {
    // A cancelled touch is placed far outside the screen, so that a listener asking for the
    // pointer does not find it over anything.
    input.pointerPosition = touch.isCancelled ? kFarOffScreen : touch.position;
    if (touch.isCancelled) PointerRouter::Current().ReleaseAll();
    if (PointerRouter::Current().Route(touch)) continue;
    if (touch.phase == TouchPhase::Began) PressWorld(touch);
    if (touch.phase == TouchPhase::Ended) ReleaseWorld(touch);
  }
  input.pointerPosition = lastPosition;
}

void PointerEvents::PressWorld(const Touch& touch) {
  const Ref<Collider> collider = ColliderAt(touch.position);
  if (!collider) return;
  pressed[touch.finger] = collider;
  NotifyCollider<PressListener>(*collider, [](PressListener& listener) { listener.OnPressStart(); });
}

void PointerEvents::ReleaseWorld(const Touch& touch) {
  // Extracting also forgets the press. Nothing is told if the finger began on no collider, or if
  // the reference has become empty since.
  const auto press = pressed.extract(touch.finger);
  if (!press || !press.mapped()) return;
  NotifyCollider<PressListener>(*press.mapped(), [](PressListener& listener) { listener.OnPressEnd(); });
}

}  // namespace quillory
