/*
 * Sends the agent to the target's current position in each frame, and ends through Stop once it
 * has waited there.
 */
#include "core/movers/MoveToTarget.h"

#include "engine/navigation/NavigationAgent.h"

namespace quillory {

void MoveToTarget::MoveToThisTarget(const Transform& target) {
  Target = target;
  SetOffTo(target.Position());
}

void MoveToTarget::Stop() {
  // Emptied before ReportEnd, so that a target set by the callback is kept.
  Target = nullptr;
  Agent().isStopped = true;
  ReportEnd();
}

void MoveToTarget::ResetIt() {
  OnReachEnd = nullptr;
  Stop();
  Agent().SearchPath();
}

void MoveToTarget::OnFrame() {
  if (!Target) return;
  Agent().SetDestination(Target->Position());
  if (HasWaitedAtDestination()) Stop();
}

}  // namespace quillory
