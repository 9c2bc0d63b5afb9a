#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace quillory {

enum class PathShape { Linear, CatmullRom };

/// A path through points, measured so that it can be travelled at a constant speed.
class Spline {
 public:
  /// Throws without a point.
  explicit Spline(std::vector<Vec3> through, PathShape pathShape = PathShape::CatmullRom);

  float Length() const { return distances.back(); }
  /// `fraction` is of the whole length, and clamped to 0..1.
  Vec3 PointAt(float fraction) const;
  /// Zero on a path of no length.
  Vec3 DirectionAt(float fraction) const;

 private:
  /// `place` counts points: 1.5 is between the second and the third.
  Vec3 Evaluate(float place) const;
  Vec3 Slope(size_t index) const;

  std::vector<Vec3> points;
  PathShape shape;
  std::vector<float> distances{0};  ///< From the start to each sample.
};

}  // namespace quillory
