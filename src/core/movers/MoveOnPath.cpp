/*
 * Lists the waypoints under a path object, then steps through them by index from the frame
 * callback, standing at each one before it goes on.
 */
#include "core/movers/MoveOnPath.h"

#include "engine/navigation/NavigationAgent.h"

namespace quillory {

void MoveOnPath::MoveOnThisPath(const SceneObject& path, bool isLoop) {
  index = kBeforeFirst;
  Loop = isLoop;
  targets.clear();
  CollectWaypoints(path);
  TriggerWalk = true;
}

void MoveOnPath::Stop() {
  TriggerWalk = false;
  Agent().isStopped = true;
}

void MoveOnPath::ResetIt() {
  Stop();
  OnReachEnd = nullptr;
  Agent().SearchPath();
}

void MoveOnPath::OnFrame() {
  if (!TriggerWalk || targets.empty()) return;
  if (index != kBeforeFirst && !HasWaitedAtDestination()) return;
  const int count = static_cast<int>(targets.size());
  // With three waypoints, 2 is followed by 0 in a loop; one way it becomes 3, which ends the walk.
  index = Loop ? (index + 1) % count : index + 1;
  if (index < count) return SetOffTo(targets[index]->Position());
  // Stops first, so that a walk started by the callback is not cancelled.
  Stop();
  ReportEnd();
}

void MoveOnPath::CollectWaypoints(const SceneObject& parent) {
  for (SceneObject* child : parent.Children()) {
    // Skips everything below an inactive object too.
    if (!child->IsActiveSelf()) continue;
    targets.emplace_back(child->transform);
    CollectWaypoints(*child);
  }
}

}  // namespace quillory
