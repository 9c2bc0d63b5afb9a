/*
 * Runs the delayed calls and coroutines of components, with Tick as the frame's entry: calls
 * first, then routines, then the freeing of ended ones. A routine runs until a wait calls Suspend,
 * which notes in its RoutineState which frame to resume and when; ResumeIfDue checks that later.
 * Stopping and cancelling merely mark an entry, since it may be the one running, and the lists are
 * cleared up afterwards.
 */
#include "engine/time/Scheduler.h"

#include "engine/scene/Component.h"
#include "engine/time/Clock.h"

namespace quillory {
namespace detail {
namespace {

double NowOn(Timeline timeline) {
  const Clock& clock = Service<Clock>();
  return timeline == Timeline::Scaled ? clock.scaled : clock.real;
}

}  // namespace

struct RoutineState {
  RoutineState(Component& startedBy, Coroutine started, Scheduler::Hiding whenHidden)
      : owner(startedBy), outermost(std::move(started)), innermost(outermost.frame), hiding(whenHidden) {
    // The promise points back here, so the state must stay at one address.
    outermost.promise->state = this;
  }

  bool IsRunning() const { return owner && !isStopped && !outermost.frame.done(); }

  bool IsDue() const {
    // A new routine waits since frame -1, so it is due at once. The condition comes last and is
    // not asked before the time is up.
    return Time::FrameCount() > waitingSinceFrame && NowOn(timeline) + Clock::kTolerance >= due &&
           (!condition || condition());
  }

  /// A stopped routine's frame is only freed by the next tick, so it may stop itself.
  void ResumeIfDue() {
    Guarded(*owner, [this] {
      try {
        // The condition is the routine's own code and may stop it, so IsRunning is asked
        // afterwards.
        if (!IsDue() || !IsRunning()) return;
        // When a nested coroutine ends, control passes straight to the one awaiting it, so this
        // returns at the next wait or at the very end.
        innermost.resume();
        // Rethrows what the routine left uncaught.
        if (outermost.frame.done()) outermost.await_resume();
      } catch (...) {
        isStopped = true;
        throw;
      }
    });
  }

  Ref<Component> owner;
  Coroutine outermost;
  // Initialised from outermost, so it must be declared after it.
  std::coroutine_handle<> innermost;
  Scheduler::Hiding hiding;
  bool isStopped = false;
  Timeline timeline = Timeline::Real;
  double due = 0;
  int64_t waitingSinceFrame = -1;
  std::function<bool()> condition;
};

void Suspend(RoutineState& state, std::coroutine_handle<> frame, Timeline timeline, float seconds,
             std::function<bool()> condition) {
  state.innermost = frame;
  state.timeline = timeline;
  state.due = NowOn(timeline) + seconds;
  state.waitingSinceFrame = Time::FrameCount();
  state.condition = std::move(condition);
}

}  // namespace detail

bool RoutineHandle::IsRunning() const {
  const auto locked = state.lock();
  return locked && locked->IsRunning();
}

void RoutineHandle::Stop() const {
  if (const auto locked = state.lock()) locked->isStopped = true;
}

void RoutineSlot::Restart(Component& owner, Routine routine) {
  // Comes first, because the start overwrites the handle to the old routine.
  Stop();
  owner.StartRoutine(std::move(routine), &running);
}

RoutineHandle Scheduler::Start(Component& owner, detail::Coroutine coroutine, Hiding hiding, RoutineHandle* slot) {
  const auto state = std::make_shared<detail::RoutineState>(owner, std::move(coroutine), hiding);
  routines.push_back(state);
  if (slot) *slot = RoutineHandle(state);
  // Runs the routine up to its first wait before Start returns; the local pointer keeps the state
  // alive meanwhile.
  state->ResumeIfDue();
  return RoutineHandle(state);
}

void Scheduler::StopRoutines(const Component& owner) {
  for (const auto& routine : routines) {
    if (routine->owner == &owner && routine->hiding == Hiding::Stops) routine->isStopped = true;
  }
}

void Scheduler::Call(Component& owner, std::string_view name, float delay, std::optional<float> interval,
                     std::function<void()> call) {
  calls.push_back({owner, std::string(name), Service<Clock>().scaled + delay, interval, std::move(call)});
}

void Scheduler::Cancel(const Component& owner, std::optional<std::string_view> name) {
  for (DelayedCall& each : calls) {
    if (each.owner == &owner && (!name || each.name == *name)) each.owner = nullptr;
  }
}

bool Scheduler::IsPending(const Component& owner, std::string_view name) const {
  return std::ranges::any_of(calls, [&](const DelayedCall& each) { return each.owner == &owner && each.name == name; });
}

void Scheduler::Tick() {
  RunCalls();
  RunRoutines();
  FreeEndedRoutines();
}

void Scheduler::RunCalls() {
  const Clock& clock = Service<Clock>();
  // Pointers into the list stay valid while calls add or cancel others: elements do not move, and
  // Cancel only empties the owner. Calls added meanwhile wait for the next tick.
  std::vector<DelayedCall*> due;
  for (DelayedCall& each : calls) {
    // Repeated calls rest while scaled time stands still; single ones that are due still run.
    const bool isStalled = each.interval && clock.delta == 0;
    if (each.due <= clock.scaled + Clock::kTolerance && !isStalled) due.push_back(&each);
  }
  std::ranges::stable_sort(due, {}, &DelayedCall::due);

  for (DelayedCall* each : due) {
    const Component* owner = each->owner.Get();
    if (!owner) continue;
    // A repeated call keeps its beat, but runs at most once a frame and does not make up for missed beats.
    if (each->interval) {
      // Due at 5 with an interval of 1, a call run at 5.02 is next due at 6; run at 9, it is due
      // again in the next frame.
      each->due = std::max(each->due + *each->interval, clock.scaled);
    } else {
      // Emptied before the call runs, so the call no longer counts as pending and may schedule
      // itself anew under its name.
      each->owner = nullptr;
    }
    Guarded(*owner, each->call);
  }
  calls.remove_if([](const DelayedCall& each) { return !each.owner; });
}

void Scheduler::RunRoutines() {
  // Routines started during the loop have already run to their first wait, so the count is fixed
  // beforehand. The list may grow and move, hence the index and the reference to the state itself.
  for (size_t i = 0, count = routines.size(); i < count; ++i) {
    detail::RoutineState& routine = *routines[i];
    if (routine.IsRunning()) routine.ResumeIfDue();
  }
}

void Scheduler::FreeEndedRoutines() {
  // The locals of an ended routine may start routines as they go, so the list is in order first.
  std::vector<std::shared_ptr<detail::RoutineState>> ended;
  for (auto& routine : routines) {
    if (!routine->IsRunning()) ended.push_back(std::move(routine));
  }
  // Moving left null pointers behind. The ended states are destroyed on return, once these are
  // gone.
  std::erase(routines, nullptr);
}

}  // namespace quillory
