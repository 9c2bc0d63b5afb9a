/*
 * Computes repeatable patterns from a hash. Scatter turns an index and a seed into a number, and
 * the noise and layouts apply it to the cells at or around a point. CellId wraps the cell numbers,
 * so opposite edges of the tile hash alike. Nothing is stored, so points can be asked for in any
 * order.
 */
#include "art/textures/Patterns.h"

#include <cstdint>

namespace quillory {
namespace {

/// Good for up to one tile outside the grid.
int CellId(Int2 cell, Int2 count) {
  const auto wrapped = [](int i, int n) { return i < 0 ? i + n : i >= n ? i - n : i; };
  // Wraps by one step only: with 8 cells, -1 becomes 7 and 8 becomes 0.
  return wrapped(cell.y, count.y) * count.x + wrapped(cell.x, count.x);
}

/// Rounds down without the library call, which would be most of a texture's cost.
Int2 CellAt(Vec2 point) { return Int2(point + 1024.f) - 1024; }

Vec2 Scatter2(int index, int seed) { return {Scatter(index, seed), Scatter(index, seed + 101)}; }

}  // namespace

float Scatter(int index, int seed) {
  uint32_t bits = static_cast<uint32_t>(index) * 0x9e3779b1u + static_cast<uint32_t>(seed) * 0x85ebca77u + 0x27d4eb2fu;
  bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
  bits = (bits ^ bits >> 13) * 0x297a2d39u;
  // Keeps 24 bits, which a float holds exactly, so the result stays below 1.
  return static_cast<float>(bits >> 8) / (1 << 24);
}

float Noise(Vec2 uv, Int2 cells, int seed) {
  const Vec2 point = uv * Vec2(cells);
  // The 1024 that CellAt adds turns the cast's cut towards zero into rounding down: -0.3 gives
  // cell -1, not 0.
  const Int2 cell = CellAt(point);
  const Vec2 along = point - Vec2(cell);
  // This curve is flat at both ends, so no creases show where cells meet.
  const Vec2 t = along * along * (3.f - 2.f * along);
  const auto at = [&](int x, int y) { return Scatter(CellId(cell + Int2(x, y), cells), seed); };
  return LerpUnclamped(LerpUnclamped(at(0, 0), at(1, 0), t.x), LerpUnclamped(at(0, 1), at(1, 1), t.x), t.y);
}

float Clouds(Vec2 uv, Int2 cells, int seed) {
  return 0.55f * Noise(uv, cells, seed) + 0.3f * Noise(uv, cells * 2 + 1, seed + 1) +
         0.15f * Noise(uv, cells * 5, seed + 2);
}

Vec2 Wobbled(Vec2 uv, int cells, float reach, int seed) {
  return uv + (Vec2(Noise(uv, Int2(cells), seed), Noise(uv, Int2(cells), seed + 1)) * 2.f - 1.f) * reach;
}

Patch Courses(Vec2 uv, Int2 count, float stagger, float cornerRadius) {
  Vec2 point = uv * Vec2(count);
  // The tile repeats upwards only if `stagger * count.y` is whole: a stagger of 0.5 needs an even
  // number of rows.
  point.x -= Repeat(stagger * static_cast<float>(CellAt(point).y), 1);
  const Int2 cell = CellAt(point);
  const Vec2 offset = (point - Vec2(cell) - 0.5f) / Vec2(count);
  // Measures from a core that is smaller by the radius on each side. The inset comes out as 0 on
  // the edge and negative in the cut corners.
  const Vec2 beyondCore = glm::abs(offset) - 0.5f / Vec2(count) + cornerRadius;
  const float fromCore = Length(glm::max(beyondCore, 0.f)) + std::min(std::max(beyondCore.x, beyondCore.y), 0.f);
  return {CellId(cell, count), offset, cornerRadius - fromCore};
}

Patch Cobbles(Vec2 uv, Int2 count, int seed) {
  const Vec2 point = uv * Vec2(count);
  Patch patch;
  float nearest = kInfinity;
  float second = kInfinity;
  for (int i = 0; i < 9; ++i) {
    const Int2 cell = CellAt(point) + Int2(i % 3 - 1, i / 3 - 1);
    const int id = CellId(cell, count);
    const Vec2 offset = point - Vec2(cell) - 0.1f - Scatter2(id, seed) * 0.8f;
    const float distance = Length(offset);
    // Must run before `nearest` is updated, so that a closer point pushes the old nearest into
    // second place.
    second = std::min(second, std::max(distance, nearest));
    if (distance < nearest) {
      nearest = distance;
      patch = {id, offset / Vec2(count)};
    }
  }
  // Half the difference between the two distances is roughly the way to the edge in cells, and
  // dividing by the mean count makes it tiles; the two halves cancel out.
  patch.inset = (second - nearest) / static_cast<float>(count.x + count.y);
  return patch;
}

float Spots(Vec2 uv, int cells, float share, int seed) {
  const Vec2 point = uv * static_cast<float>(cells);
  const Int2 cell = CellAt(point);
  const int id = CellId(cell, Int2(cells));
  if (Scatter(id, seed) > share) return 0;
  const Vec2 radii = Vec2(0.36f, 0.27f) * (0.4f + 0.6f * Scatter(id, seed + 1));
  // Keeps the whole ellipse inside its cell, so looking at one cell is enough: a radius of 0.36
  // puts the middle between 0.36 and 0.64.
  const Vec2 offset = (point - Vec2(cell) - radii - Scatter2(id, seed + 2) * (1.f - 2.f * radii)) / radii;
  return std::max(1 - glm::dot(offset, offset), 0.f);
}

}  // namespace quillory
