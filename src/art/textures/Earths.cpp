/*
 * Paints the layers of ground as relief textures. A surface function gives the colour and height
 * at one point of the tile: three of them lay WithStones over Banded earth, while Bedrock builds
 * its own slabs. MaterialOf passes them to ReliefTexture once and shares the materials from then
 * on.
 */
#include "art/textures/Earths.h"

#include <array>

#include "art/Palette.h"
#include "art/textures/Patterns.h"
#include "art/textures/Relief.h"

namespace quillory {
namespace {

using namespace Palette;

/// Beds stones of up to 0.7 of a grid cell in `ground`.
Texel WithStones(Texel ground, Vec2 uv, int cells, float share, Color color) {
  const float size = 1 / static_cast<float>(cells);
  const float dome = Spots(Wobbled(uv, cells * 3, size * 0.09f, cells), cells, share, cells);
  if (dome == 0) return ground;
  const Color stone = color.Shaded(0.75f + 0.35f * Noise(uv, Int2(cells), 40));
  // The ground darkens towards the stone, whose colour takes over only from a dome of 0.18, so a
  // shaded rim is left around it.
  const Color bedded = ground.color.Shaded(1 - 0.3f * SmoothStep(0, 0.15f, dome));
  return {Lerp(bedded, stone, SmoothStep(0.18f, 0.3f, dome)),
          ground.height + size * 0.13f * SmoothStep(0.15f, 0.9f, dome)};
}

/// Crumbly earth in wavy level bands.
Texel Banded(Vec2 uv, Color dark, Color light, int bands, int seed) {
  const Vec2 wavy = Wobbled(uv, 5, 0.025f, seed);
  const float band = Noise(wavy, {2, bands}, seed + 2);
  // Two steep steps make terraces: `ledge` is 0 below 0.36, 1 from 0.42 to 0.6 and 2 above 0.66.
  const float ledge = SmoothStep(0.36f, 0.42f, band) + SmoothStep(0.6f, 0.66f, band);
  const Patch clod = Cobbles(Wobbled(uv, 30, 0.006f, seed + 3), {13, 17}, seed);
  const float lump = SmoothStep(0, 0.018f, clod.inset) * Noise(uv, {6, 6}, seed + 5);
  return {Lerp(dark, light, 0.28f * ledge + 0.16f * Scatter(clod.id, seed) + 0.28f * Clouds(uv, {16, 20}, seed + 6)),
          0.002f * ledge + 0.008f * lump};
}

Texel Soil(Vec2 uv) {
  const Texel ground = Banded(uv, kSoil.Shaded(0.85f), Lerp(kSoil, kPine, 0.6f), 10, 41);
  // The inner call runs first, so the big stones lie over the small. The cell count is also the
  // layer's seed.
  return WithStones(WithStones(ground, uv, 31, 0.14f, kPine), uv, 11, 0.16f, kConcrete);
}

Texel Clay(Vec2 uv) {
  const Texel ground = Banded(uv, kRust, Lerp(kClay, kSand, 0.45f), 14, 51);
  return WithStones(WithStones(ground, uv, 27, 0.08f, kWalnut), uv, 9, 0.12f, kSand);
}

Texel Gravel(Vec2 uv) {
  const Texel ground = Banded(uv, Lerp(kSoil, kRock, 0.5f), kSand.Shaded(0.9f), 9, 61);
  return WithStones(WithStones(WithStones(ground, uv, 29, 0.4f, kCream), uv, 16, 0.4f, kConcrete), uv, 7, 0.3f, kSteel);
}

Texel Bedrock(Vec2 uv) {
  const Patch slab = Cobbles(Wobbled(uv, 10, 0.012f, 71), {3, 7}, 72);
  const float clouds = Clouds(uv, {6, 16}, 73);
  const Color face = Lerp(kIron, kSteel, 0.45f * Scatter(slab.id, 74) + 0.35f * clouds + slab.offset.y);
  // The dark crack ends at an inset of 0.007 while the height climbs on to 0.022, which slopes the
  // slab's edge.
  return {Lerp(kCharcoal, face, SmoothStep(0, 0.007f, slab.inset)),
          0.016f * SmoothStep(0, 0.022f, slab.inset) + 0.003f * SmoothStep(0.5f, 0.55f, clouds)};
}

}  // namespace

const MaterialPtr& MaterialOf(Earth earth) {
  const auto made = [](Texel (*surface)(Vec2)) {
    return std::make_shared<Material>(Material{ReliefTexture(384, surface)});
  };
  // Built on the first call. The order must match Earth, whose value is the index; `at` throws on
  // a value outside the four.
  static const std::array<MaterialPtr, 4> materials{made(Soil), made(Clay), made(Gravel), made(Bedrock)};
  return materials.at(static_cast<size_t>(earth));
}

}  // namespace quillory
