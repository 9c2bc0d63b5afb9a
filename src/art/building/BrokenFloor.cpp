/*
 * Builds the torn rim of a floor hole as three merged shapes, each made for the side at +z and
 * repeated by quarter turns. A thin, lighter ledge lies on a thicker, darker one, and bent rods
 * stick out below the top. Paint goes on last, once per merged shape.
 */
#include "art/building/BrokenFloor.h"

#include "art/Palette.h"
#include "art/kit/Solids.h"
#include "art/textures/Patterns.h"
#include "art/textures/Surfaces.h"

namespace quillory {
namespace {

/// A flat piece along the side at +z, whose top is at y = 0 and whose ragged edge reaches towards the middle.
Shape Ledge(float half, float reach, float thickness, int seed) {
  constexpr int kTeeth = 7;
  std::vector<Vec2> outline{{half, half}, {-half, half}};
  for (int i = 0; i <= kTeeth; ++i) {
    const float along = (static_cast<float>(i) / kTeeth) * 2 - 1;
    const float depth = reach * (0.15f + 0.6f * Scatter(i, seed) + 0.8f * along * along);
    // Scaling x by the same depth puts the first and last teeth on the diagonals, where the ledges
    // of neighbouring sides meet without overlapping.
    outline.emplace_back(along * (half - depth), half - depth);
  }
  return Extrusion(outline, thickness).Turned(90, 0, 0).At(0, -thickness / 2, 0).Faceted();
}

}  // namespace

Shape BrokenEdge(float side, float floorThickness, Color concrete) {
  const float half = side / 2;
  Shape screed;
  Shape core;
  Shape rods;
  for (int i = 0; i < 4; ++i) {
    const Quat turn = Euler(0, 90.f * static_cast<float>(i), 0);
    screed += Ledge(half, 0.18f, 0.06f, i).Turned(turn);
    // The upper ledge takes the first 0.06 of the thickness, so `floorThickness` must be greater
    // than that. The other seed keeps the two edges from matching.
    core += Ledge(half, 0.26f, floorThickness - 0.06f, i + 9).Turned(turn).At(0, -0.06f, 0);
    rods += Tube({{0, -0.08f, half}, {0, -0.08f, half - 0.22f}, {0.04f, -0.03f, half - 0.32f}}, 0.012f, 4)
                .At(Scatter(i, 5) - 0.5f, 0, 0)
                .Turned(turn);
  }
  return Clad(screed, Surface::Plaster, concrete.Shaded(0.95f)) + Clad(core, Surface::Plaster, concrete.Shaded(0.75f)) +
         rods.Painted(Palette::kRust);
}

}  // namespace quillory
