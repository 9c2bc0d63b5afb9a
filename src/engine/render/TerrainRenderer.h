#pragma once

#include <array>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/Listed.h"
#include "engine/render/Texture.h"

namespace quillory {

/// Draws the Terrain on its object.
class TerrainRenderer : public Listed<TerrainRenderer> {
 public:
  /// One for each of the terrain's texture indices. They repeat, and each is shown in the tones between its
  /// darkest and palest colour. Read at the first draw.
  std::array<TexturePtr, 4> textures;
  float metresPerTile = 1.5f;
  /// Tints the ground by depth: its top row at the terrain's origin, its bottom row `strataDepth` metres below.
  TexturePtr strata;
  float strataDepth = 22;
  /// Whether a floor lies on the untouched top, which is then drawn only within `topOpenings`; it never shows from
  /// above, and from below it faces away. Read whenever a chunk's mesh changes.
  bool isTopCovered = false;
  std::vector<Bounds> topOpenings;  ///< In the world; only their extent across x and z counts.
};

}  // namespace quillory
