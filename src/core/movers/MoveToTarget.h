#pragma once

#include "core/movers/Mover.h"

namespace quillory {

/// Walks a character to a target, which may move meanwhile. A target that is destroyed ends the move in silence.
class MoveToTarget : public Mover {
 public:
  void MoveToThisTarget(const Transform& target);
  /// Calls OnReachEnd, as arriving does.
  void Stop();
  /// Stops and forgets OnReachEnd without calling it.
  void ResetIt();
  bool IsWalking() const { return static_cast<bool>(Target); }

 private:
  void OnFrame() override;

  Ref<const Transform> Target;  ///< Empty while idle.
};

}  // namespace quillory
