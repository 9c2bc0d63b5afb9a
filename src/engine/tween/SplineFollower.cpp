/*
 * Turns the path's children into a spline and moves along it with a value tween that holds its own
 * copy, so waypoints moved later do not bend a drive under way.
 */
#include "engine/tween/SplineFollower.h"

namespace quillory {

void SplineFollower::StartMove() {
  std::vector<Vec3> waypoints;
  for (const SceneObject* child : path->Children()) waypoints.push_back(child->transform.Position());
  const Spline spline(std::move(waypoints));

  drive.Kill();
  // The new tween first plays in a later frame.
  Place(spline, 0);
  drive = Tween::Value(*this, 0.f, 1.f, spline.Length() / speed, [this, spline](float at) { Place(spline, at); });
  drive.Eased(ease).Then([this] { Ended.Raise(); });
  Started.Raise();
}

void SplineFollower::Place(const Spline& spline, float fraction) {
  transform.SetPosition(spline.PointAt(fraction));
  transform.LookAt(transform.Position() + spline.DirectionAt(fraction));
}

}  // namespace quillory
