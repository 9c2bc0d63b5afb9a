/*
 * Walks the curve once in small steps and stores the distance covered at each sample. `PointAt`
 * looks a distance up in that table to find the place on the curve, which evens out the speed
 * between uneven points.
 */
#include "engine/math/Spline.h"

#include <stdexcept>

#include "engine/math/Hermite.h"

namespace quillory {
namespace {

constexpr size_t kSamplesPerSegment = 32;  ///< With 10, the speed ripples by 8 % between uneven points.
constexpr float kDirectionReach = 1e-3f;   ///< Fraction of the length looked at to either side.

}  // namespace

Spline::Spline(std::vector<Vec3> through, PathShape pathShape) : points(std::move(through)), shape(pathShape) {
  if (points.empty()) throw std::invalid_argument("a path needs a point");
  // A repeated neighbour would add a segment of no length and change the slopes around it.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  Vec3 last = points.front();
  for (size_t sample = 1; sample <= (points.size() - 1) * kSamplesPerSegment; ++sample) {
    const Vec3 point = Evaluate(static_cast<float>(sample) / kSamplesPerSegment);
    distances.push_back(distances.back() + Distance(last, point));
    last = point;
  }
}

Vec3 Spline::PointAt(float fraction) const {
  const float distance = Clamp01(fraction) * Length();
  const auto next = std::ranges::upper_bound(distances, distance);
  if (next == distances.end()) return points.back();
  // With distances 0, 1 and 3, a distance of 2 lies halfway between samples 1 and 2, so `sample`
  // is 1.5.
  const float sample = static_cast<float>(next - 1 - distances.begin()) + InverseLerp(*(next - 1), *next, distance);
  return Evaluate(sample / kSamplesPerSegment);
}

Vec3 Spline::DirectionAt(float fraction) const {
  const float middle = Clamp01(fraction);
  // `PointAt` clamps, so at either end this looks to one side only.
  return Normalized(PointAt(middle + kDirectionReach) - PointAt(middle - kDirectionReach));
}

Vec3 Spline::Evaluate(float place) const {
  const auto index = static_cast<size_t>(place);
  if (index + 1 >= points.size()) return points.back();
  const float t = place - static_cast<float>(index);
  if (shape == PathShape::Linear) return Lerp(points[index], points[index + 1], t);
  return Hermite(points[index], Slope(index), points[index + 1], Slope(index + 1), t);
}

Vec3 Spline::Slope(size_t index) const {
  const size_t before = index == 0 ? 0 : index - 1;
  const size_t after = std::min(index + 1, points.size() - 1);
  // An end point has one neighbour, so it divides by 1 instead of 2.
  return (points[after] - points[before]) / static_cast<float>(after - before);
}

}  // namespace quillory
