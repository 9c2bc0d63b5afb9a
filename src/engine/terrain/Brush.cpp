/*
 * Measures how deep a point lies in a brush's shape and gives the box around that shape, both
 * relative to the brush's position.
 */
#include "engine/terrain/Brush.h"

namespace quillory {

namespace {

float DepthInRoundedCube(Vec3 offset, float halfSide) {
  const float rounding = halfSide / 3;
  // With halfSide 3 the rounding is 1 and the inner cube reaches to 2: the centre gets depth 3, a
  // face's middle 0, and the corner (3, 3, 3) about -0.73, outside.
  const Vec3 beyond = glm::abs(offset) - (halfSide - rounding);
  return rounding - Length(glm::max(beyond, 0.f)) - std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.f);
}

float DepthInCone(float fromAxis, float aboveBase, float radius, float height) {
  const float belowSide = (radius * (height - aboveBase) - fromAxis * height) / std::hypot(radius, height);
  return std::min({belowSide, aboveBase, height - aboveBase});
}

}  // namespace

float Brush::DepthAt(Vec3 point) const {
  const Vec3 offset = point - position;
  if (shape == BrushShape::Sphere) return size - Length(offset);
  if (shape == BrushShape::RoundedCube) return DepthInRoundedCube(offset, size);
  return DepthInCone(Length(Flat(offset)), upsideDown ? -offset.y : offset.y, size, spikeHeight);
}

Bounds Brush::Extent() const {
  if (shape != BrushShape::Spike) return Bounds::Around(position, Vec3(2 * size));
  // The position is the middle of the base, so a spike of height 8 hanging from y = 0 has its box
  // centred at -4.
  const Vec3 middle = position + (upsideDown ? kDown : kUp) * (spikeHeight / 2);
  return Bounds::Around(middle, {2 * size, spikeHeight, 2 * size});
}

}  // namespace quillory
