#pragma once

#include <vector>

#include "art/kit/Shape.h"

// The pieces that several finds share. They are centred on the origin and face -z unless they are given points.
namespace quillory {

/// A shape that stood along y, with its top now towards the viewer.
Shape Facing(const Shape& shape);
/// On the front and again on the back, since a find may lie either way round.
Shape TwoFaced(const Shape& front);
Shape Hoop(float radius, float tubeRadius, int sides = 12, int tubeSides = 4);
/// A flat outline whose points lie at the two radii by turns, the first straight up.
std::vector<Vec2> StarOutline(int points, float outer, float inner);
/// The whole of an outline from its right half.
std::vector<Vec2> BothHalves(std::vector<Vec2> right);
/// A cut stone in a setting: 18 triangles.
Shape Jewel(float radius, Color color);
/// Polished, and bright enough to catch the eye in the dark.
Shape Gleaming(const Shape& shape);
/// A round limb through the points, whose radius goes from `first` to `last`.
Shape Tapered(const std::vector<Vec3>& points, float first, float last, int sides = 6);

}  // namespace quillory
