/*
 * Cuts openings out of a solid box and turns the boxes that are left into painted walls. Pierced
 * does the cutting, one opening after another, and its list goes to ShapeOf or Wall. Both build
 * their surfaces through Band, which clips the boxes to a range of heights, so paint, skirting and
 * rail follow the same openings.
 */
#include "art/building/Walls.h"

#include "art/kit/Solids.h"
#include "art/textures/Patterns.h"
#include "art/textures/Surfaces.h"

namespace quillory {
namespace {

constexpr float kSkirtingTop = 0.18f;
// The two paints meet at this height, and the rail that starts here covers the seam.
constexpr float kRailBottom = 1.2f;
constexpr float kRailTop = 1.27f;

// False for slivers up to 0.1 mm thick and for inverted boxes, which is how an overlap that
// doesn't exist is recognised.
bool HasVolume(const Bounds& box) { return glm::all(glm::greaterThan(box.Size(), Vec3(1e-4f))); }

void AddRemains(Blocks& remains, Bounds block, const Bounds& opening) {
  const Bounds cut{glm::max(block.min, opening.min), glm::min(block.max, opening.max)};
  if (!HasVolume(cut)) return remains.push_back(block);
  // Each axis splits off what lies before and after the cut and shrinks the block to the cut. With
  // y last, the sides keep their full height: a wall 4 wide and 3 high with a door from x = 1 to
  // 2, 2 high, leaves piers at 0 to 1 and 2 to 4 and a lintel above the door.
  for (const int axis : {0, 2, 1}) {
    Bounds before = block;
    Bounds after = block;
    block.min[axis] = before.max[axis] = cut.min[axis];
    block.max[axis] = after.min[axis] = cut.max[axis];
    for (const Bounds& side : {before, after}) {
      if (HasVolume(side)) remains.push_back(side);
    }
  }
}

/// The part of the blocks between two heights, standing out by `relief` all round.
Shape Band(const Blocks& blocks, float bottom, float top, float relief = 0) {
  Shape band;
  for (Bounds block : blocks) {
    block.min.y = std::max(block.min.y, bottom);
    block.max.y = std::min(block.max.y, top);
    const Vec3 out(relief, 0, relief);
    if (HasVolume(block)) band += BoxBetween(block.min - out, block.max + out, relief * 0.6f);
  }
  return band;
}

}  // namespace

Blocks Pierced(const Bounds& solid, const Blocks& openings) {
  Blocks blocks{solid};
  for (const Bounds& opening : openings) {
    Blocks remains;
    // Each opening cuts what the earlier ones left, so openings may overlap. A solid that is
    // covered completely gives an empty list.
    for (const Bounds& block : blocks) AddRemains(remains, block, opening);
    blocks = std::move(remains);
  }
  return blocks;
}

Shape ShapeOf(const Blocks& blocks) { return Band(blocks, -kInfinity, kInfinity); }

Shape Wall(const Blocks& blocks, const WallPaint& paint) {
  return Clad(Band(blocks, -kInfinity, kRailBottom), Surface::Brick, paint.lower) +
         Clad(Band(blocks, kRailBottom, kInfinity), Surface::Brick, paint.upper) +
         Clad(Band(blocks, -0.02f, kSkirtingTop, 0.025f), Surface::Plaster, paint.skirting) +
         Clad(Band(blocks, kRailBottom, kRailTop, 0.016f), Surface::Plaster, paint.rail);
}

Shape BareBricks(int seed) {
  // Middles lie on a grid of 0.4 by 0.2 with every other row shifted by half a brick, and bricks
  // of 0.39 by 0.19 leave joints of 0.01. At most 5 are used, as many as are listed.
  constexpr Vec2 kMiddles[] = {{-0.2f, 0.1f}, {0.2f, 0.1f}, {0, 0.3f}, {0.4f, -0.1f}, {0, -0.1f}};
  Shape bricks;
  for (int i = 0; i < 3 + seed % 3; ++i) {
    const Color fired = Lerp(Palette::kClay, Palette::kSand, 0.1f + 0.5f * Scatter(i, seed));
    bricks += Clad(Quad({0.39f, 0.19f}).At(Vec3(kMiddles[i], -0.002f)), Surface::Brick, fired);
  }
  return bricks;
}

}  // namespace quillory
