#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"

namespace quillory {

/// One tinted piece of a picture. A triangle repeats a corner.
struct UiQuad {
  std::array<Vec2, 4> corners;  ///< Canvas units, in order round the quad.
  std::array<Vec2, 4> uvs;
  Color color;
  TexturePtr texture;        ///< Plain colour without one.
  std::optional<Rect> clip;  ///< Canvas units.
  /// Above 0 the texture's alpha is a distance field, as a glyph's is, and what lies above this level is filled.
  float fieldLevel = 0;
};

/// What one canvas shows in this frame, back to front.
struct UiDrawList {
  std::vector<UiQuad> quads;
  /// Takes canvas units to screen pixels, or to the world for a world canvas.
  Mat4 matrix;
  bool isInWorld = false;
  bool showsThroughWalls = false;
  Layer layer;
};

/// Every showing canvas: those in the world, and then those on the screen from the bottom one up.
const std::vector<UiDrawList>& CollectUiDrawLists();

}  // namespace quillory
