#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// g++ 12 miscompiles aggregate temporaries, lambdas with non-trivial captures and `?:` inside a co_await expression.
// So no wait here is an aggregate or gives a result, and Until refuses such lambdas. Work out a `?:` beforehand.
// A coroutine outlives its caller: take parameters by value, and never make a capturing lambda one.
namespace quillory {

class Component;

namespace detail {

struct RoutineState;

struct Promise {
  RoutineState* state = nullptr;
  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr error;

  struct ReturnToCaller : std::suspend_always {
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) const noexcept {
      return self.promise().caller;
    }
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  ReturnToCaller final_suspend() const noexcept { return {}; }
  void return_void() const {}
  void unhandled_exception() { error = std::current_exception(); }
};

/// Owns a coroutine's frame. Awaiting it runs it to its end as part of the awaiting one.
class Coroutine {
 public:
  Coroutine(Coroutine&& other) noexcept : frame(std::exchange(other.frame, {})), promise(other.promise) {}
  ~Coroutine() {
    if (frame) frame.destroy();
  }

  bool await_ready() const { return false; }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> caller) const {
    promise->state = caller.promise().state;
    promise->caller = caller;
    return frame;
  }
  void await_resume() const {
    if (promise->error) std::rethrow_exception(promise->error);
  }

 protected:
  template <class P>
  explicit Coroutine(P& made) : frame(std::coroutine_handle<P>::from_promise(made)), promise(&made) {}

 private:
  friend struct RoutineState;

  std::coroutine_handle<> frame;
  Promise* promise;
};

template <bool kIsTask>
class [[nodiscard]] BasicRoutine : public Coroutine {
 public:
  struct promise_type : Promise {
    BasicRoutine get_return_object() { return BasicRoutine(*this); }
  };

 private:
  explicit BasicRoutine(promise_type& made) : Coroutine(made) {}
};

enum class Timeline { Scaled, Real };

void Suspend(RoutineState& state, std::coroutine_handle<> frame, Timeline timeline, float seconds,
             std::function<bool()> condition);

/// Every wait lasts at least until the next frame, unless its condition already holds.
class Wait {
 public:
  bool await_ready() const { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> frame) const {
    Suspend(*frame.promise().state, frame, timeline, seconds, nullptr);
  }
  void await_resume() const {}

 protected:
  Wait(Timeline on, float length) : timeline(on), seconds(length) {}

 private:
  Timeline timeline;
  float seconds;
};

}  // namespace detail

/// A coroutine that stops when its owner's object is hidden or destroyed, but not when the owner is disabled.
using Routine = detail::BasicRoutine<false>;
/// A coroutine that goes on while its owner's object is hidden, and ends with its owner.
using Task = detail::BasicRoutine<true>;

struct Seconds : detail::Wait {
  explicit Seconds(float length) : Wait(detail::Timeline::Scaled, length) {}
};

struct RealSeconds : detail::Wait {
  explicit RealSeconds(float length) : Wait(detail::Timeline::Real, length) {}
};

struct NextFrame : detail::Wait {
  NextFrame() : Wait(detail::Timeline::Real, 0) {}
};

/// Real time that goes on while the object is hidden, so only a Task can await it.
struct Milliseconds : detail::Wait {
  explicit Milliseconds(int length) : Wait(detail::Timeline::Real, static_cast<float>(length) / 1000) {}
  void await_suspend(std::coroutine_handle<Task::promise_type> frame) const { Wait::await_suspend(frame); }
};

/// Asks its condition now and then once a frame. Capture `this` or references: the routine's locals stay alive.
template <class Condition>
class Until {
  static_assert(std::is_trivially_copyable_v<Condition>, "capture by reference");

 public:
  explicit Until(Condition test) : condition(test) {}

  bool await_ready() const { return static_cast<bool>(condition()); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> frame) const {
    detail::Suspend(*frame.promise().state, frame, detail::Timeline::Real, 0,
                    [this] { return static_cast<bool>(condition()); });
  }
  void await_resume() const {}

 private:
  Condition condition;
};

/// A started routine or task. Dropping the handle leaves it running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineState> started) : state(std::move(started)) {}

  bool IsRunning() const;
  /// From inside the routine itself, it runs on to its next wait and ends there.
  void Stop() const;

 private:
  std::weak_ptr<detail::RoutineState> state;
};

/// Room for one routine: starting another stops the one that runs.
class RoutineSlot {
 public:
  void Restart(Component& owner, Routine routine);
  void Stop() const { running.Stop(); }
  bool IsRunning() const { return running.IsRunning(); }

 private:
  RoutineHandle running;
};

}  // namespace quillory
