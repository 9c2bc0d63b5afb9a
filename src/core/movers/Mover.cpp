/*
 * Drives the agent and times the stand at a destination through `switchTime`, which SetOffTo
 * clears for each new leg.
 */
#include "core/movers/Mover.h"

#include "engine/navigation/NavigationAgent.h"

namespace quillory {

void Mover::SetSpeed(float speed) const { Agent().maxSpeed = speed; }

NavigationAgent& Mover::Agent() const { return object.Get<NavigationAgent>(); }

void Mover::SetOffTo(Vec3 destination) {
  switchTime = kInfinity;
  NavigationAgent& agent = Agent();
  agent.isStopped = false;
  agent.SetDestination(destination);
  agent.SearchPath();
}

bool Mover::HasWaitedAtDestination() {
  const NavigationAgent& agent = Agent();
  // Fixed once for each arrival: reaching the end at 10 with a delay of 2 sets 12, and the first
  // frame at or after 12 returns true.
  if (switchTime == kInfinity && agent.HasReachedEnd() && !agent.IsPathPending()) switchTime = Time::Now() + delay;
  if (Time::Now() < switchTime) return false;
  switchTime = kInfinity;
  return true;
}

void Mover::ReportEnd() const {
  // A copy, because the callback often sets the next one.
  if (const auto callback = OnReachEnd) callback();
}

}  // namespace quillory
