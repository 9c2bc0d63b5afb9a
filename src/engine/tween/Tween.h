#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/math/Spline.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shake.h"

namespace quillory {

class Transform;

namespace detail {
class TweenState;
enum class StepPlacing { AfterAll, WithLast };
}  // namespace detail

enum class Axis { X, Y, Z };
/// Yoyo plays every second pass backwards.
enum class Loop { Restart, Yoyo };

/// Starts tweens, and is a weak handle to one: keep it or drop it. Once the tween has ended, every call does nothing.
/// A tween reads its start value when it begins, goes on while its target is hidden, and dies with owner or target.
///
///     Tween::Scale(*this, panel->transform, 1.2f, 0.35f).Unscaled().Then([this] { Settle(); });
class Tween {
 public:
  static constexpr int kEndless = -1;

  /// How far a pass has come, from 0 to 1.
  struct Progress {
    float eased;
    float linear;
  };
  using Apply = std::function<void(Progress)>;
  using Begin = std::function<Apply()>;

  static Tween Move(const Object& owner, Transform& target, Vec3 to, float seconds);
  static Tween LocalMove(const Object& owner, Transform& target, Vec3 to, float seconds);
  /// These two leave the other axes to others.
  static Tween Move(const Object& owner, Transform& target, Axis axis, float to, float seconds);
  static Tween LocalMove(const Object& owner, Transform& target, Axis axis, float to, float seconds);
  /// The ease shapes the way there; the hops, `height` above it, keep an even beat.
  static Tween Jump(const Object& owner, Transform& target, Vec3 to, float height, int jumps, float seconds);
  /// From where the target stands through the waypoints; at a constant speed with Ease::Linear.
  static Tween Path(const Object& owner, Transform& target, std::vector<Vec3> waypoints, float seconds,
                    PathShape shape = PathShape::CatmullRom);

  /// These two take the short way round.
  static Tween Rotate(const Object& owner, Transform& target, Quat to, float seconds);
  static Tween LocalRotate(const Object& owner, Transform& target, Quat to, float seconds);
  /// Takes each local angle the full way, beyond 360 too.
  static Tween LocalSpin(const Object& owner, Transform& target, Vec3 toAngles, float seconds);
  static Tween LookAt(const Object& owner, Transform& target, Vec3 point, float seconds);
  /// Turns about the vertical only.
  static Tween Face(const Object& owner, Transform& target, Vec3 point, float seconds);

  static Tween Scale(const Object& owner, Transform& target, Vec3 to, float seconds);
  static Tween Scale(const Object& owner, Transform& target, float to, float seconds);

  /// Shakes are local, and leave their target at rest even when they overlap or are killed.
  static Tween ShakePosition(const Object& owner, Transform& target, const Shake& shake, float seconds);
  static Tween ShakeRotation(const Object& owner, Transform& target, const Shake& shake, float seconds);
  static Tween ShakeScale(const Object& owner, Transform& target, const Shake& shake, float seconds);

  /// Hands `set` a float, Vec2, Vec3 or Color every frame. `from` is a value, or a getter asked when the tween begins.
  template <class From, class T>
  static Tween Value(const Object& owner, From from, T to, float seconds,
                     std::type_identity_t<std::function<void(T)>> set) {
    static_assert(!std::is_integral_v<T>, "write 1.f, not 1");
    return Custom(owner, seconds, [from, to, set]() -> Apply {
      T start;
      if constexpr (std::is_invocable_v<From>) {
        start = from();
      } else {
        start = T(from);
      }
      return [start, to, set](Progress at) { set(at.eased == 1 ? to : LerpUnclamped(start, to, at.eased)); };
    });
  }
  /// `begin` is called once, after the delay, and returns what is called every frame.
  static Tween Custom(const Object& owner, float seconds, Begin begin);

  /// Kills every tween on `target` where it stands, steps of sequences too.
  static void KillAll(const Object& target);

  Tween() = default;

  Tween Eased(Ease ease) const;
  Tween Delayed(float seconds) const;
  Tween Unscaled() const;
  /// There and back are two passes.
  Tween Looped(int passes, Loop loop = Loop::Restart) const;
  /// Names the target of a value tween or a sequence, which is otherwise its owner.
  Tween On(const Object& target) const;
  Tween OnUpdate(std::function<void()> callback) const;
  /// At the end of every pass.
  Tween OnPass(std::function<void()> callback) const;
  /// On completion; not when killed.
  Tween Then(std::function<void()> callback) const;

  /// Delayed and paused ones too.
  bool IsRunning() const;
  void Pause() const;
  void Resume() const;
  /// Ends it where it stands.
  void Kill() const;
  /// Ends it at its end and calls back. An endless one ends where its first pass does.
  void Complete() const;

  /// Waits until it has ended, in whatever way. Name the tween first: g++ 12 miscompiles the callbacks of one that
  /// is made inside the co_await expression.
  auto operator co_await() const& {
    return Until([this] { return !IsRunning(); });
  }
  void operator co_await() const&& = delete;

 private:
  friend class Sequence;

  /// Null once it has ended.
  std::shared_ptr<detail::TweenState> Running() const;

  std::weak_ptr<detail::TweenState> state;
};

}  // namespace quillory
