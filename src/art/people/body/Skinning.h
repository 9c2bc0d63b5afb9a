#pragma once

#include <vector>

#include "art/kit/Shape.h"
#include "art/people/Skeleton.h"

namespace quillory {

/// Above `y` the mesh follows `bone`; it changes over within `blend` metres on either side.
struct Hinge {
  float y;
  float blend;
  Bone bone;
};

inline Shape Skinned(const Shape& shape, Bone bone) { return shape.OnBone(Index(bone)); }
/// Shares an upright shape out among a chain of bones, from the bottom up.
Shape Skinned(const Shape& shape, Bone lowest, const std::vector<Hinge>& hinges);
/// A skinned shape of the right side, and its mirror image on the bones of the left.
Shape OnBothSides(const Shape& right);
/// Shades the hips and the tops of the legs alike, which hides the seam where they pass through each other.
Shape SeamlessAtTheHips(const Shape& shape);
/// Mixes `color` in by `amount` of each point: a blush, stubble, the shade in a fold.
Shape Brushed(const Shape& shape, Color color, const std::function<float(Vec3)>& amount);

}  // namespace quillory
