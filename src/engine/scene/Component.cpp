/*
 * Takes components from construction through waking, enabling and disabling to their end. While a
 * constructor runs, a site on a stack tells it which object it belongs to and gathers the
 * references it makes; Finish then keeps those inside the component, adds it to the object and
 * settles it. From then on Settle compares the wanted state with the flags and calls back only on
 * a change. Routines and timed calls are handed to the Scheduler.
 */
#include "engine/scene/Component.h"

#include <stdexcept>

#include "engine/app/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Scheduler.h"

namespace quillory {
namespace {

struct Site {
  SceneObject* object;
  std::vector<std::pair<const detail::RefBase*, const std::type_info*>> links;
};

/// The components under construction, innermost last.
std::vector<Site>& Sites() {
  // A stack, because a constructor may add further components before it is done.
  static std::vector<Site> sites;
  return sites;
}

SceneObject& ObjectUnderConstruction() {
  if (Sites().empty()) throw std::logic_error("a component is made by SceneObject::Add");
  return *Sites().back().object;
}

}  // namespace

void detail::ThrowEmptyRef(const std::type_info& type) {
  throw std::logic_error("used an empty reference to " + TypeName(type));
}

void detail::NoteLink(const RefBase& link, const std::type_info& type) {
  // References made outside any construction are not noted.
  if (!Sites().empty()) Sites().back().links.emplace_back(&link, &type);
}

SceneObject::Construction::Construction(SceneObject& object) { Sites().push_back({&object, {}}); }

SceneObject::Construction::~Construction() { Sites().pop_back(); }

void SceneObject::Construction::Finish(std::unique_ptr<Component> component, const void* start, size_t size) {
  // Links that the constructor made elsewhere (in a vector, on the stack) may be gone by the time of the check.
  for (const auto& [link, type] : Sites().back().links) {
    // Unsigned, so one comparison tests both ends: with a start of 1000 and a size of 64, a link
    // at 1040 gives 40 and stays, while one at 990 wraps to a huge offset and is left out.
    const uintptr_t offset = reinterpret_cast<uintptr_t>(link) - reinterpret_cast<uintptr_t>(start);
    if (offset < size) component->links.push_back({link, type});
  }
  Component& added = *component;
  added.object.components.push_back(component.release());
  // Only now, when the constructor is done and the object lists the component, may callbacks run.
  added.Settle();
}

Component::Component() : object(ObjectUnderConstruction()), transform(object.transform) {}

void Component::SetEnabled(bool enabled) {
  isEnabled = enabled;
  // Before waking, the flag is just kept for the first Settle.
  if (isAwake) Settle();
}

// Only puts it on the scene's list, so the caller can go on using the component for now.
void Component::DestroyComponent() { Scene::Current().doomedComponents.emplace_back(this); }

RoutineHandle Component::StartRoutine(Routine routine, RoutineHandle* slot) {
  if (!object.IsActive()) {
    Log::Warning("{}: a routine cannot start on a hidden object", Describe());
    return {};
  }
  hasRoutines = true;
  return Service<Scheduler>().Start(*this, std::move(routine), Scheduler::Hiding::Stops, slot);
}

RoutineHandle Component::StartTask(Task task) {
  // Unlike a routine, a task may start on a hidden object, and it leaves hasRoutines alone.
  return Service<Scheduler>().Start(*this, std::move(task), Scheduler::Hiding::Ignored);
}

void Component::StopAllRoutines() {
  // The flag spares the scheduler a search when nothing was started since the last stop.
  if (std::exchange(hasRoutines, false)) Service<Scheduler>().StopRoutines(*this);
}

void Component::CallAfter(std::string_view name, float seconds, std::function<void()> call) {
  Service<Scheduler>().Call(*this, name, seconds, std::nullopt, std::move(call));
}

void Component::CallEvery(std::string_view name, float firstAfter, float interval, std::function<void()> call) {
  Service<Scheduler>().Call(*this, name, firstAfter, interval, std::move(call));
}

void Component::CancelCall(std::string_view name) { Service<Scheduler>().Cancel(*this, name); }

void Component::CancelAllCalls() { Service<Scheduler>().Cancel(*this, std::nullopt); }

bool Component::IsCallPending(std::string_view name) const { return Service<Scheduler>().IsPending(*this, name); }

std::string Component::Describe() const { return fmt::format("{} ({})", object.Path(), TypeName(typeid(*this))); }

void Component::Settle() {
  if (isFinished) return;
  if (object.IsActive() && !isAwake) {
    // Set before the callback, as Call does nothing for a component that is not awake.
    isAwake = true;
    Call(&Component::OnWake);
  }
  // Worked out after OnWake, which may have changed it: if that disables the component, OnEnable
  // is never called.
  const bool shouldRun = object.IsActive() && isEnabled;
  // The new state is stored before its callback, so a nested Settle sees no change and does not
  // call twice.
  if (std::exchange(isRunning, shouldRun) == shouldRun) return;
  if (shouldRun && !hasStarted) Scene::Current().unstarted.emplace_back(this);
  Call(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Call(void (Component::*callback)()) {
  if (isAwake) Guarded(*this, [&] { (this->*callback)(); });
}

void Component::Finish() {
  // Set first, so that Settle does nothing more, even if the callbacks below enable the component.
  // One that never woke gets neither callback.
  if (std::exchange(isFinished, true)) return;
  if (std::exchange(isRunning, false)) Call(&Component::OnDisable);
  Call(&Component::OnDestroy);
}

void Component::ReportEmptyLinks() {
  int number = 0;
  // Takes the list away, so each link is checked once. Set links count too: if only the second of
  // three is empty, it is reported as link 2.
  for (const auto& [link, type] : std::exchange(links, {})) {
    ++number;
    if (!*link) Log::Fault("{}: link {} to a {} is not set", Describe(), number, TypeName(*type));
  }
}

}  // namespace quillory
