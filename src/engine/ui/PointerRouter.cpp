/*
 * Turns raw touches into press, click and drag events. Begin opens a press for a finger that lands
 * on the interface, Follow runs for each later touch and may hand the finger to a dragger through
 * OfferDrag, and End closes the press. Listeners are remembered from the press on, so that each
 * down can be matched by an up. Callbacks may change the scene or the press itself, so state is
 * taken out or checked again around them.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Placement.h"

namespace quillory {
namespace {

bool CatchesTouches(const SceneObject& object) {
  return std::ranges::any_of(object.Components(), [](const Component* component) {
    const auto* element = dynamic_cast<const UiElement*>(component);
    return element && element->IsEnabled() && element->CatchesTouches();
  });
}

template <class Listener>
std::vector<Ref<Component>> ListenersOn(const SceneObject& object) {
  std::vector<Ref<Component>> listeners;
  for (Component* component : object.Components()) {
    if (component->IsRunning() && dynamic_cast<Listener*>(component)) listeners.emplace_back(component);
  }
  return listeners;
}

SceneObject* NearestListening(SceneObject* object) {
  while (object && ListenersOn<PointerListener>(*object).empty()) object = object->Parent();
  return object;
}

template <class Listener>
void Tell(const Ref<Component>& listener, void (Listener::*event)(const Pointer&), const Pointer& pointer) {
  // An empty Ref is skipped, so callers can pass a dragger that was never set.
  if (listener) Guarded(*listener, [&] { (dynamic_cast<Listener&>(*listener).*event)(pointer); });
}

void TellAll(const std::vector<Ref<Component>>& listeners, void (PointerListener::*event)(const Pointer&),
             const Pointer& pointer) {
  // Loops over a copy, since a callback may change the list it came from.
  for (const Ref<Component>& listener : std::vector(listeners)) Tell(listener, event, pointer);
}

bool IsLive(const SceneObject* object) { return object && !EventSystem::IsFrozen() && Canvas::IsTouchable(*object); }

/// A resting finger stays on a button that shrinks away from under it.
bool IsStillOn(const SceneObject& target, const Pointer& pointer) {
  return Length(pointer.Travel()) <= Pointer::kSlack || PressTargetAt(pointer.position) == &target;
}

}  // namespace

SceneObject* UiObjectAt(Vec2 pixel) {
  SceneObject* top = nullptr;
  for (const Canvas* canvas : Canvas::Showing()) {
    if (!canvas->hearsTouches) continue;
    VisitShowing(*canvas, [&](SceneObject& object, const Placement& placement) {
      // Canvases and their objects come back to front, so the last match is the topmost.
      if (CatchesTouches(object) && placement.Covers(pixel) && Canvas::IsTouchable(object)) top = &object;
    });
  }
  return top;
}

SceneObject* PressTargetAt(Vec2 pixel) {
  return EventSystem::IsFrozen() ? nullptr : NearestListening(UiObjectAt(pixel));
}

bool PointerRouter::Route(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) Begin(touch);
  const auto found = presses.find(touch.finger);
  // A finger that began off the interface has no press, and its touches are reported as not taken.
  if (found == presses.end()) return false;
  Follow(found->second, touch.position);
  if (touch.phase == TouchPhase::Ended) {
    End(found->second, true);
    presses.erase(found);
  }
  return true;
}

void PointerRouter::ReleaseAll() {
  // The emptied presses stay in the map, so these fingers remain taken until they are lifted.
  for (auto& [finger, press] : presses) End(press, false);
}

void PointerRouter::Begin(const Touch& touch) {
  // A finger that begins again without having ended closes its old press first, without a click.
  if (auto lost = presses.extract(touch.finger)) End(lost.mapped(), false);
  SceneObject* touched = UiObjectAt(touch.position);
  if (!touched) return;
  Press& press = presses[touch.finger];
  press.pointer = {touch.finger, touch.position, touch.position};
  // The press exists by now, so a touch on frozen interface is still taken but tells nobody.
  if (EventSystem::IsFrozen()) return;
  press.touched = touched;
  press.target = NearestListening(touched);
  if (press.target) press.listeners = ListenersOn<PointerListener>(*press.target);
  TellAll(press.listeners, &PointerListener::OnPointerDown, press.pointer);
}

void PointerRouter::Follow(Press& press, Vec2 position) {
  const bool hasMoved = std::exchange(press.pointer.position, position) != position;
  // What was touched may come and go, as a list's cards do; what counts is the object that acts on the finger.
  const SceneObject* holder = press.dragger  ? &press.dragger->object
                              : press.target ? press.target.Get()
                                             : press.touched.Get();
  if (!IsLive(holder)) return End(press, false);

  // Offers the finger at the press, where both positions agree, and afterwards when it moves.
  if (!press.dragger && (hasMoved || position == press.pointer.pressPosition)) OfferDrag(press);
  // Also follows OnDragBegin directly when the finger has just been taken.
  Tell(press.dragger, &DragListener::OnDrag, press.pointer);
  if (!hasMoved || !press.target) return;
  // Sliding back on sets this again, so a click is still possible after an exit.
  const bool wasOnTarget = std::exchange(press.isOnTarget, IsStillOn(*press.target, press.pointer));
  if (wasOnTarget && !press.isOnTarget) TellAll(press.listeners, &PointerListener::OnPointerExit, press.pointer);
}

void PointerRouter::OfferDrag(Press& press) {
  for (SceneObject* object = press.touched.Get(); object; object = object->Parent()) {
    for (const Ref<Component>& listener : ListenersOn<DragListener>(*object)) {
      if (!dynamic_cast<DragListener&>(*listener).TakesDrag(press.pointer)) continue;
      press.dragger = listener;
      // The target is cleared in either case, which rules out a click. If the dragger sits on
      // another object, the pressed listeners get their up now; on the same object they keep the
      // press until End.
      if (std::exchange(press.target, nullptr) != object) {
        TellAll(std::exchange(press.listeners, {}), &PointerListener::OnPointerUp, press.pointer);
      }
      return Tell(press.dragger, &DragListener::OnDragBegin, press.pointer);
    }
  }
}

void PointerRouter::End(Press& press, bool mayClick) {
  // Empties the press before telling anyone, so that a callback which ends it again finds nothing
  // left to tell.
  const Press ended = std::exchange(press, {});
  TellAll(ended.listeners, &PointerListener::OnPointerUp, ended.pointer);
  Tell(ended.dragger, &DragListener::OnDragEnd, ended.pointer);
  // Checked after the up, whose listeners may have hidden the target or frozen input.
  if (mayClick && ended.isOnTarget && IsLive(ended.target.Get())) {
    // Gathers the listeners afresh, so one that the up has stopped gets no click.
    TellAll(ListenersOn<PointerListener>(*ended.target), &PointerListener::OnClick, ended.pointer);
  }
}

}  // namespace quillory
