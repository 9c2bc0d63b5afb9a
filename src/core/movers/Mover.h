#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace quillory {

class NavigationAgent;

/// What the two ways of walking a character share. It drives the NavigationAgent of its own object.
class Mover : public Component {
 public:
  float delay = 0;  ///< Seconds to stand at each place that it reaches.
  /// Stays set after it was called.
  std::function<void()> OnReachEnd;

  /// Metres a second.
  void SetSpeed(float speed) const;

 protected:
  NavigationAgent& Agent() const;
  /// Releases the agent and forgets any earlier arrival.
  void SetOffTo(Vec3 destination);
  /// True in the one frame in which the agent has stood at its destination for `delay`.
  bool HasWaitedAtDestination();
  void ReportEnd() const;

 private:
  float switchTime = kInfinity;  ///< When to go on; infinite while walking.
};

}  // namespace quillory
