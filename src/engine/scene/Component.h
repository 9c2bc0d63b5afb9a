#pragma once

#include <functional>
#include <string_view>

#include "engine/app/AppWide.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace quillory {

/// A behaviour on a scene object, made by SceneObject::Add. It wakes when the object first becomes active, is then
/// enabled, and starts just before its first frame. Its operations may be called before any of that.
class Component : public Object {
 public:
  SceneObject& object;
  Transform& transform;

  Component();

  void SetEnabled(bool enabled);
  /// Its own switch, whatever its object's.
  bool IsEnabled() const { return isEnabled; }
  /// Between OnEnable and OnDisable.
  bool IsRunning() const { return isRunning; }
  /// Takes this component off its object at the end of the frame.
  void DestroyComponent();

  /// Runs at once up to its first wait. On a hidden object nothing runs.
  RoutineHandle StartRoutine(Routine routine) { return StartRoutine(std::move(routine), nullptr); }
  /// Runs at once up to its first wait, on a hidden object too.
  RoutineHandle StartTask(Task task);
  /// Tasks go on.
  void StopAllRoutines();

  /// Delayed calls run on scaled time and go on while the object is hidden. Several may share a name.
  void CallAfter(std::string_view name, float seconds, std::function<void()> call);
  void CallEvery(std::string_view name, float firstAfter, float interval, std::function<void()> call);
  void CancelCall(std::string_view name);
  void CancelAllCalls();
  bool IsCallPending(std::string_view name) const;

  std::string Describe() const override;

 private:
  friend class RoutineSlot;
  friend class Scene;
  friend class SceneObject;

  virtual void OnWake() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  // Reaching one of these three tells the scene that the component does not use it, and it is not called again.
  virtual void OnStep() { wantsCall = false; }
  virtual void OnFrame() { wantsCall = false; }
  virtual void OnLateFrame() { wantsCall = false; }
  virtual void OnDisable() {}
  /// Only for a component that woke. Whatever is destroyed along with it can still be reached.
  virtual void OnDestroy() {}
  /// These two reach disabled components too, as long as the object is active.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  /// The object's layer changed, or it or an ancestor got another parent.
  virtual void OnRearranged() {}

  struct LinkRecord {
    const detail::RefBase* link;
    const std::type_info* type;
  };

  RoutineHandle StartRoutine(Routine routine, RoutineHandle* slot);
  /// Makes whichever of the wake, enable and disable calls are due.
  void Settle();
  void Call(void (Component::*callback)());
  void Finish();
  void ReportEmptyLinks();

  std::vector<LinkRecord> links;
  bool isEnabled = true;
  bool isAwake = false;
  bool isRunning = false;
  bool hasStarted = false;
  bool isFinished = false;
  bool wantsCall = true;
  bool hasRoutines = false;
};

/// Calls `callback` with every component of the active `object` that is a Listener, enabled or not.
template <class Listener, class Callback>
void Notify(const SceneObject& object, Callback&& callback) {
  for (size_t i = 0; i < object.Components().size() && object.IsActive(); ++i) {
    Component* component = object.Components()[i];
    if (auto* listener = dynamic_cast<Listener*>(component)) Guarded(*component, [&] { callback(*listener); });
  }
}

}  // namespace quillory
