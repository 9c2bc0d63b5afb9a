#pragma once

#include <vector>

#include "art/kit/Shape.h"

// Pieces for small detail, with no triangles where nobody looks. The flat ones lie in the xy plane and face -z.
namespace quillory {

/// An open-ended bar.
Shape Rod(Vec3 from, Vec3 to, float radius, int sides = 6);
/// A rivet's head: 6 triangles.
Shape Rivet(float radius = 0.014f);
/// A flat outline, either way round and without holes.
Shape Cutout(const std::vector<Vec2>& outline);
Shape Disc(float radius, int sides = 14);
/// A flat straight line.
Shape Stroke(Vec2 from, Vec2 to, float width);
/// Four mitred bevelled sides round an opening of `inner` size.
Shape Frame(Vec2 inner, float width, float depth);

}  // namespace quillory
