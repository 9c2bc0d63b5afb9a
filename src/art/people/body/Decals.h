#pragma once

#include <string_view>
#include <vector>

#include "art/kit/Shape.h"

// Small things drawn in the xy plane, facing +z, and then laid on a body. Their z is their height above it.
namespace quillory {

/// A raised patch. Every corner must be in sight of the outline's middle.
Shape Plate(std::vector<Vec2> outline, float height);
Shape Plate(Vec2 center, Vec2 size, float height);
/// A flat line.
Shape Stroke(const std::vector<Vec2>& points, float width, float height);
/// A flat area between two lines of as many points, both running towards +x.
Shape Ribbon(const std::vector<Vec2>& lower, const std::vector<Vec2>& upper, float height);
/// Centred on the origin, and readable from +z.
Shape Digits(std::string_view digits, float size, float height);

std::vector<Vec2> Oval(Vec2 center, Vec2 radii, int corners = 8);
std::vector<Vec2> Star(Vec2 center, float radius);

/// Moves every point of `decal` along z onto the front of `ground`. `degrees` lays it on another side: 90 is +x.
Shape LaidOn(const Shape& ground, const Shape& decal, float degrees = 0);

}  // namespace quillory
