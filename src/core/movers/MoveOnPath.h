#pragma once

#include <vector>

#include "core/movers/Mover.h"

namespace quillory {

/// Walks a character through the waypoints of a path object, once or round and round.
class MoveOnPath : public Mover {
 public:
  /// The waypoints are the active objects below `path`, in scene order. A one-way walk ends with OnReachEnd.
  void MoveOnThisPath(const SceneObject& path, bool isLoop);
  /// Without a call of OnReachEnd.
  void Stop();
  /// Stops and forgets OnReachEnd.
  void ResetIt();
  bool IsWalking() const { return TriggerWalk; }

 private:
  static constexpr int kBeforeFirst = -1;

  void OnFrame() override;

  void CollectWaypoints(const SceneObject& parent);

  std::vector<Ref<Transform>> targets;
  int index = kBeforeFirst;
  bool Loop = false;
  bool TriggerWalk = false;
};

}  // namespace quillory
