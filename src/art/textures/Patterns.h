#pragma once

#include "engine/math/Math.h"

// Noise and layouts over a tile that runs from (0, 0) to (1, 1). All of them repeat without a seam, and none draws on
// the game's random source.
namespace quillory {

/// The same number from 0 to 1 for the same arguments.
float Scatter(int index, int seed = 0);

/// Soft blobs from 0 to 1, `cells` of them across and up the tile.
float Noise(Vec2 uv, Int2 cells, int seed);
/// Noise with two finer layers on top.
float Clouds(Vec2 uv, Int2 cells, int seed);
/// `uv` pushed about by up to `reach`, so that straight lines look drawn by hand.
Vec2 Wobbled(Vec2 uv, int cells, float reach, int seed);

/// The piece of a layout that a point lies in. Lengths are in tiles.
struct Patch {
  int id = 0;       ///< For Scatter.
  Vec2 offset{0};   ///< From the piece's middle.
  float inset = 0;  ///< How far in from its edge.
};

/// Rows of rectangles with rounded corners; every row is moved on by `stagger` of a piece.
Patch Courses(Vec2 uv, Int2 count, float stagger, float cornerRadius);
/// Uneven polygons, like cracked mud or crazy paving.
Patch Cobbles(Vec2 uv, Int2 count, int seed);
/// A dome of height 1 in `share` of the cells of a grid, and 0 between them: pebbles, pits and chips.
float Spots(Vec2 uv, int cells, float share, int seed);

}  // namespace quillory
