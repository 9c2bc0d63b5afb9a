/*
 * Paints the shared surface patterns and covers shapes with them. Each pattern function maps a
 * point of the tile to a colour and mostly also a height. Those with joints ask for the cell that
 * holds the point and blend from joint to face by its inset. FinishOf turns the functions into
 * materials once, in a table indexed by Surface, and MaterialOf and Clad both read from that
 * table.
 */
#include "art/textures/Surfaces.h"

#include <array>

#include "art/textures/Patterns.h"
#include "art/textures/Relief.h"

namespace quillory {
namespace {

/// Darker parts lean to blue, as a painter's shadows do.
Color Tone(float value) { return {value, value + (1 - value) * 0.03f, value + (1 - value) * 0.12f}; }

/// Thin lines from 0 to 1 that fade in and out.
float Cracks(Vec2 uv, int seed) {
  const float presence = SmoothStep(0.6f, 0.75f, Noise(uv, {4, 4}, seed));
  // Spares the costlier cell lookup wherever the mask leaves no crack.
  if (presence == 0) return 0;
  // The edges run from high to low, so this is 1 on a cell border and falls to 0 at an inset of
  // 0.0022. The same reversal is used for other marks below.
  return presence * SmoothStep(0.0022f, 0, Cobbles(Wobbled(uv, 30, 0.007f, seed), {5, 5}, seed).inset);
}

Texel Brick(Vec2 uv) {
  // Four by eight cells on the 1.6 m tile set in FinishOf give bricks of 0.4 x 0.2 m. Change the
  // counts and the tile size together.
  const Patch brick = Courses(Wobbled(uv, 22, 0.0018f, 1), {4, 8}, 0.5f, 0.012f);
  const float face = SmoothStep(0.001f, 0.005f, brick.inset);
  const float clouds = Clouds(uv, {9, 12}, 2);
  const float flaked = SmoothStep(0.73f, 0.745f, clouds);
  const float pit = Spots(uv, 44, 0.07f, 3);
  const float value =
      0.865f + 0.075f * Scatter(brick.id, 4) + 0.05f * clouds + brick.offset.y * 0.25f - 0.035f * flaked;
  return {Tone(Lerp(0.72f, value - 0.05f * pit, face)),
          0.0045f * SmoothStep(0.002f, 0.013f, brick.inset) - 0.0008f * flaked - 0.0008f * pit};
}

Texel Concrete(Vec2 uv) {
  const Patch slab = Courses(Wobbled(uv, 40, 0.0007f, 5), {2, 2}, 0, 0.008f);
  const float clouds = Clouds(uv, {7, 7}, 6);
  const float crack = Cracks(uv, 7);
  const float pit = Spots(uv, 60, 0.09f, 8);
  const float value = 0.8f + 0.05f * Scatter(slab.id, 9) + 0.07f * clouds + 0.025f * SmoothStep(0.53f, 0.56f, clouds) +
                      0.04f * SmoothStep(0, 0.05f, slab.inset) + 0.025f * Noise(uv, {170, 170}, 10);
  return {Tone(Lerp(0.6f, value - 0.22f * crack - 0.1f * pit, SmoothStep(0.0005f, 0.003f, slab.inset))),
          0.002f * SmoothStep(0, 0.007f, slab.inset) - 0.001f * (crack + pit)};
}

Texel Plaster(Vec2 uv) {
  const float clouds = Clouds(uv, {5, 5}, 11);
  const float trowelled = SmoothStep(0.52f, 0.57f, clouds);
  const float pit = Spots(uv, 30, 0.08f, 12);
  return {Tone(0.9f + 0.06f * clouds + 0.012f * trowelled - 0.06f * pit), 0.0006f * trowelled - 0.001f * pit};
}

// The colour has left the joint at an inset of 0.007 but the height climbs until 0.02, so the
// tile's own edge catches the light as a bevel.
Texel Tile(const Patch& tile, float value) {
  return {Tone(Lerp(0.66f, value, SmoothStep(0.002f, 0.007f, tile.inset))),
          0.005f * SmoothStep(0.003f, 0.02f, tile.inset)};
}

Texel FloorTile(Vec2 uv) {
  const Patch tile = Courses(uv, {4, 4}, 0, 0.012f);
  // With four tiles to a row, `id / 4` is the row. Tiles 3 and 4 end one row and begin the next,
  // and give 3 and 5, both dark; tile 0 stays light.
  const bool isDark = (tile.id + tile.id / 4) % 2 == 1;
  return Tile(tile, (isDark ? 0.72f : 0.89f) + 0.03f * Scatter(tile.id, 13) + 0.07f * Clouds(uv, {8, 8}, 14));
}

Texel WallTile(Vec2 uv) {
  const Patch tile = Courses(uv, {4, 4}, 0, 0.02f);
  // A diagonal streak, full within 0.02 of its middle line and gone at 0.04.
  const float gleam = SmoothStep(0.04f, 0.02f, std::abs(tile.offset.y - tile.offset.x - 0.06f));
  return Tile(tile, 0.89f + 0.07f * Scatter(tile.id, 15) + 0.025f * gleam + 0.15f * tile.offset.y);
}

Texel Planks(Vec2 uv) {
  const Patch plank = Courses(uv, {1, 8}, 0.375f, 0.004f);
  // The plank's id goes into the seed, so the grain breaks off at each plank. The 24 rings over
  // the tile are a whole number, which lets them meet at the repeat.
  const float rings = Noise(uv, {3, 16}, 16 + plank.id) * 4 + uv.y * 24;
  const float grain = SmoothStep(0.25f, 0, std::abs(Repeat(rings, 1) - 0.5f));
  const float value = 0.84f + 0.12f * Scatter(plank.id, 17) - 0.08f * grain + 0.06f * Noise(uv, {6, 128}, 18);
  const float shade = Lerp(0.5f, value, SmoothStep(0.0005f, 0.004f, plank.inset));
  // Darkens towards brown, unlike Tone: a shade of 0.5 gives 0.5, 0.45 and 0.425.
  return {{shade, shade * (0.8f + 0.2f * shade), shade * (0.7f + 0.3f * shade)},
          0.003f * SmoothStep(0, 0.009f, plank.inset)};
}

Texel Metal(Vec2 uv) {
  const float chip = SmoothStep(0.77f, 0.79f, Clouds(uv, {11, 11}, 19));
  const Color paint = Tone(0.88f + 0.08f * Clouds(uv, {3, 3}, 20) + 0.03f * Noise(uv, {60, 4}, 21));
  return {Lerp(paint, Color{0.74f, 0.64f, 0.6f}, chip), -0.002f * chip};
}

Texel TreadPlate(Vec2 uv) {
  const Patch cell = Courses(uv, {8, 8}, 0, 0);
  // Flips x on alternate cells of the eight by eight grid, so that neighbouring studs lean
  // opposite ways.
  const Vec2 p = cell.offset * Vec2((cell.id + cell.id / 8) % 2 == 0 ? 8 : -8, 8);
  // An ellipse along the diagonal, 0.7 to 0.2 or three and a half times as long as it is wide. It
  // is flat inside 0.6 and ends at 1.
  const float stud = SmoothStep(1, 0.6f, Length(Vec2((p.x + p.y) / 0.7f, (p.x - p.y) / 0.2f)));
  return {Tone(0.78f + 0.1f * Clouds(uv, {4, 4}, 22) + 0.1f * stud), 0.007f * stud};
}

Texel Cloth(Vec2 uv) {
  const float threads = Noise(uv, {8, 64}, 23) + Noise(uv, {64, 8}, 24);
  // Each sine makes 32 whole waves over the tile, so the weave has no seam.
  const float weave = std::sin(uv.x * 64 * kPi) * std::sin(uv.y * 64 * kPi);
  return {Tone(0.89f + 0.05f * threads + 0.025f * weave)};
}

Texel Rock(Vec2 uv) {
  const Patch stone = Cobbles(Wobbled(uv, 12, 0.008f, 25), {4, 6}, 26);
  // A random direction for each stone. Its dot product with the offset shades the stone from one
  // side to the other, as if it faced its own way.
  const Vec2 tilt = Vec2(Scatter(stone.id, 27), Scatter(stone.id, 28)) - 0.5f;
  const float clouds = Clouds(uv, {10, 14}, 29);
  const float value = 0.72f + 0.16f * Scatter(stone.id, 30) + 0.1f * clouds + glm::dot(tilt, stone.offset);
  return {Tone(Lerp(0.45f, value, SmoothStep(0, 0.006f, stone.inset))),
          0.014f * SmoothStep(0, 0.022f, stone.inset) + 0.002f * SmoothStep(0.5f, 0.56f, clouds)};
}

struct Finish {
  MaterialPtr material;
  float metresPerTile;

  Finish(Texel (*surface)(Vec2), int pixels, float metres)
      : material(std::make_shared<Material>(Material{ReliefTexture(pixels, surface)})), metresPerTile(metres) {}
};

const Finish& FinishOf(Surface surface) {
  // Built on the first call and kept, so users of a surface share one material. The rows must
  // follow the order of Surface. An enumerator without a row still compiles, but `at` throws when
  // it is asked for.
  static const std::array<Finish, 10> finishes{{
      {Brick, 512, 1.6f},
      {Concrete, 512, 3.2f},
      {Plaster, 256, 1.6f},
      {FloorTile, 256, 1.6f},
      {WallTile, 256, 0.8f},
      {Planks, 512, 1.2f},
      {Metal, 256, 0.9f},
      {TreadPlate, 256, 0.8f},
      {Cloth, 256, 0.45f},
      {Rock, 512, 2.4f},
  }};
  return finishes.at(static_cast<size_t>(surface));
}

}  // namespace

const MaterialPtr& MaterialOf(Surface surface) { return FinishOf(surface).material; }

Shape Clad(const Shape& shape, Surface surface, Color paint) {
  const Finish& finish = FinishOf(surface);
  return shape.Painted(paint).Tiled(finish.material, finish.metresPerTile);
}

}  // namespace quillory
