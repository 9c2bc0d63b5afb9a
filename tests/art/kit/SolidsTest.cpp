/*
 * Tests the solid builders through one number, the signed volume of their triangles, set against
 * the volume known from geometry. A hole or a flipped triangle shifts that sum.
 */
#include <gtest/gtest.h>

#include "art/kit/Solids.h"

namespace quillory {
namespace {

/// Comes out right only for a closed shape whose triangles all face outwards.
float VolumeOf(const Shape& shape) {
  float volume = 0;
  // Seen from the origin, a face whose plane passes through it adds nothing, so its absence could
  // go unnoticed. Moving the shape off centre brings such gaps into the sum.
  const Shape offCenter = shape.At(1, 2, 3);
  for (const auto& [mesh, material] : offCenter.Parts()) {
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto corner = [&, &m = mesh](size_t n) { return m.vertices[m.indices[i + n]].position; };
      // The signed volume of the tetrahedron from the origin to this triangle; those facing away
      // add, those facing the origin subtract.
      volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
  }
  return volume;
}

TEST(Solids, AreClosedAndFaceOutwards) {
  // A 2 by 2 square without one unit corner has area 3, which at depth 2 gives the 6 expected
  // below.
  const std::vector<Vec2> ell{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  const std::tuple<const char*, Shape, float> cases[] = {
      {"box", Box({1, 2, 3}, 0), 6},
      {"bevelled box", Box({1, 2, 3}, 0.1f), 5.885f},
      {"rounded box", RoundedBox({2, 2, 2}, 1, 6), 4.19f},
      {"cylinder", Cylinder(1, 2, 64, 0.02f), 2 * kPi},
      {"cone", Cone(1, 0, 3, 64), kPi},
      {"capsule", Capsule(1, 4, 64), 4.19f + 2 * kPi},
      {"torus", Torus(2, 0.5f, 64, 64), kPi * kPi},
      {"bent tube", Tube(Filleted({kZero, kUp * 5.f, {5, 5, 0}}, 1, 12), 0.5f, 64), 9.62f * kPi / 4},
      {"concave extrusion", Extrusion(ell, 2, 0.02f), 6},
      {"mirrored, tiled and faceted", Box(kOne, 0).At(1, 0, 0).Symmetric().Tiled({}, 1).Faceted(), 2},
  };
  // The margin of 1.5 percent covers flat facets standing in for curves, and small bevels.
  for (const auto& [name, shape, volume] : cases) EXPECT_NEAR(VolumeOf(shape), volume, volume * 0.015f) << name;
}

}  // namespace
}  // namespace quillory
