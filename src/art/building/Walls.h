#pragma once

#include <vector>

#include "art/Palette.h"
#include "art/kit/Shape.h"

namespace quillory {

/// Boxes that make up a wall or a floor; the same ones serve as its colliders.
using Blocks = std::vector<Bounds>;

/// What is left of `solid` round the openings.
Blocks Pierced(const Bounds& solid, const Blocks& openings);
/// Plain boxes, to be clad.
Shape ShapeOf(const Blocks& blocks);

struct WallPaint {
  Color lower = Lerp(Palette::kTeal, Palette::kSky, 0.2f);
  Color rail = Palette::kPorcelain;
  Color upper = Palette::kCream;
  Color skirting = Palette::kIron;
};

/// Two-tone brickwork with a skirting and a rail, over a floor at y = 0.
Shape Wall(const Blocks& blocks, const WallPaint& paint = {});
/// A few bricks that have lost their paint, for a wall at z = 0. They fit its joints when moved by multiples of 0.4 m.
Shape BareBricks(int seed);

}  // namespace quillory
