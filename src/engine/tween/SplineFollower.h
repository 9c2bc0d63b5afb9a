#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace quillory {

/// Drives its object along a smooth path, nose first.
class SplineFollower : public Component {
 public:
  Ref<SceneObject> path;  ///< Its children are the waypoints, read at each start.
  float speed = 5;        ///< Metres a second, on average; must be above 0.
  Ease ease = Ease::Linear;

  Event<> Started;
  /// Only on arrival, not when a drive is replaced by another.
  Event<> Ended;

  /// Puts the object on the first waypoint and sets off, giving up a drive that is under way.
  void StartMove();
  bool IsMoving() const { return drive.IsRunning(); }

 private:
  void Place(const Spline& spline, float fraction);

  Tween drive;
};

}  // namespace quillory
