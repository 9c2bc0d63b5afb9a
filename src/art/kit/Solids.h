#pragma once

#include <vector>

#include "art/kit/Shape.h"

// The pieces that everything is modelled from. They are white, and centred on the origin unless they are given points.
// Round ones stand along y.
namespace quillory {

/// 44 triangles, or 12 without a bevel.
Shape Box(Vec3 size, float bevel = 0.01f);
Shape BoxBetween(Vec3 min, Vec3 max, float bevel = 0.01f);
/// With soft, smoothly shaded edges: a pillow, a mattress, a torso. 108 triangles at 1 step, 300 at 2.
Shape RoundedBox(Vec3 size, float radius, int steps = 1);
/// Faces -z, towards a viewer who looks forward, and shows a whole texture.
Shape Quad(Vec2 size);

/// Spins a profile of (radius, height) points round the y axis. Going up makes an outside, going down an inside;
/// begin and end at radius 0 to close it. Bends of up to 40 degrees are shaded smoothly.
Shape Lathe(const std::vector<Vec2>& profile, int sides = 12);
Shape Cylinder(float radius, float height, int sides = 12, float bevel = 0);
Shape Cone(float bottomRadius, float topRadius, float height, int sides = 12);
Shape Sphere(float radius, int sides = 12);
/// `height` is over all.
Shape Capsule(float radius, float height, int sides = 10);
/// Lies flat.
Shape Torus(float radius, float tubeRadius, int sides = 16, int tubeSides = 6);

/// A capped pipe through the points.
Shape Tube(const std::vector<Vec3>& points, float radius, int sides = 8);
/// The same points with every corner rounded off, for a Tube that bends like a pipe.
std::vector<Vec3> Filleted(const std::vector<Vec3>& points, float radius, int steps = 3);

/// An outline in the xy plane, either way round and without holes, made `depth` thick along z.
Shape Extrusion(std::vector<Vec2> outline, float depth, float bevel = 0);

}  // namespace quillory
