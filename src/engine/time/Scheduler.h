#pragma once

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

namespace quillory {

/// Keeps the delayed calls and routines that components start, and runs those that are due.
class Scheduler {
 public:
  enum class Hiding { Stops, Ignored };

  /// `slot`, when given, is filled before the routine's first line runs.
  RoutineHandle Start(Component& owner, detail::Coroutine coroutine, Hiding hiding, RoutineHandle* slot = nullptr);
  void StopRoutines(const Component& owner);

  void Call(Component& owner, std::string_view name, float delay, std::optional<float> interval,
            std::function<void()> call);
  /// Without a name, all of the owner's.
  void Cancel(const Component& owner, std::optional<std::string_view> name);
  bool IsPending(const Component& owner, std::string_view name) const;

  void Tick();
  /// Due before an owner is deleted, since the locals of its routines may point to it. Never from inside a routine.
  void FreeEndedRoutines();

 private:
  struct DelayedCall {
    Ref<Component> owner;  ///< Emptied when the call is cancelled or done.
    std::string name;
    double due;
    std::optional<float> interval;
    std::function<void()> call;
  };

  void RunCalls();
  void RunRoutines();

  std::list<DelayedCall> calls;
  std::vector<std::shared_ptr<detail::RoutineState>> routines;
};

}  // namespace quillory
