#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace quillory::detail {

/// What a Tween is a handle to. Whoever plays or completes it holds a shared pointer meanwhile, and ending it only
/// sets a flag, so a callback may do anything to it.
class TweenState {
 public:
  TweenState(const Object& ownerObject, float passSeconds, Tween::Begin readStart);

  bool IsRunning() const { return !isComplete && IsAlive(); }
  /// Moves on to `time`, in seconds since it was started, delay included.
  void PlayTo(double time);
  void Complete();
  void Kill();
  /// Kills it, or whichever of its steps work on `object`.
  void KillOn(const Object& object);

  void AddStep(std::shared_ptr<TweenState> step, StepPlacing placing);

  Ref<const Object> owner;
  Ref<const Object> target;
  int64_t startFrame;
  double elapsed = 0;
  double delay = 0;
  int passes = 1;
  Loop loop = Loop::Restart;
  Ease ease = Ease::OutQuad;
  bool isUnscaled = false;
  bool isPaused = false;
  bool isStep = false;  ///< Played by a sequence, not by the runner.

  using Callbacks = std::vector<std::function<void()>>;
  Callbacks onUpdate;
  Callbacks onPass;
  Callbacks onComplete;

 private:
  struct Step {
    double start;
    std::shared_ptr<TweenState> tween;
  };

  bool IsAlive() const { return !isKilled && owner && target; }
  bool IsEndless() const { return passes < 0; }
  double WholeSeconds() const;
  void EndPass();
  void Show(double time);
  void Rewind();
  void Call(const Callbacks& callbacks) const;

  double seconds;  ///< Of one pass.
  Tween::Begin begin;
  Tween::Apply apply;
  std::vector<Step> steps;
  int pass = 0;
  bool isCompleting = false;  ///< Its last update may ask to complete it again.
  bool isComplete = false;
  bool isKilled = false;
};

}  // namespace quillory::detail
