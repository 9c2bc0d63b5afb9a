#pragma once

#include <span>

#include "engine/render/Bitmap.h"

namespace quillory {

/// Texels from a shape's edge to where its field's alpha reaches 0 outside and 1 inside. The edge is at one half.
inline constexpr int kFieldSpread = 12;

struct FieldEdge {
  Vec2 from;
  Vec2 to;
};

/// A white bitmap whose alpha is the distance to the closed outlines that `edges` form, given in texels.
Bitmap PaintDistanceField(Int2 size, std::span<const FieldEdge> edges);

/// How much of a pixel lies above `level`, where the field reads `alpha`. The UI shader does the same.
inline float FieldCoverage(float alpha, float level, float texelsPerPixel) {
  const float pixelWidth = std::min(texelsPerPixel / (2 * kFieldSpread), 2 * level);
  return Clamp01((alpha - level) / pixelWidth + 0.5f);
}

}  // namespace quillory
