/*
 * Turns outlines into a bitmap whose alpha holds the distance to the nearest edge. The edges share
 * one grid of texels: each lowers the squared distances around it and marks where it crosses a
 * row. A last sweep sums those marks from left to right into a winding number, which decides
 * whether a distance counts as inside or outside.
 */
#include "engine/text/DistanceField.h"

namespace quillory {
namespace {

struct Texel {
  // The cap on the distance: a texel that no edge comes near ends at alpha 0 or 1.
  float squaredDistance = kFieldSpread * kFieldSpread;
  int windingChange = 0;  ///< Against the texel to the left.
};

void MeasureDistances(const FieldEdge& edge, Int2 size, std::vector<Texel>& texels) {
  const Int2 low = glm::max(Int2(glm::min(edge.from, edge.to)) - kFieldSpread, 0);
  const Int2 high = glm::min(Int2(glm::max(edge.from, edge.to)) + kFieldSpread, size - 1);
  const Vec2 along = edge.to - edge.from;
  // The lower bound keeps an edge of no length from dividing by zero; it then acts as a point.
  const Vec2 toFraction = along / std::max(glm::dot(along, along), 1e-8f);
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      const Vec2 offset = Vec2(x, y) + 0.5f - edge.from;
      const Vec2 away = offset - along * Clamp01(glm::dot(offset, toFraction));
      float& nearest = texels[y * size.x + x].squaredDistance;
      nearest = std::min(nearest, glm::dot(away, away));
    }
  }
}

void MarkCrossings(const FieldEdge& edge, Int2 size, std::vector<Texel>& texels) {
  for (int y = 0; y < size.y; ++y) {
    const float middle = float(y) + 0.5f;
    // An end exactly on the middle counts as below it, so a corner shared by two rising edges is
    // crossed once. Level edges are skipped.
    if ((edge.from.y <= middle) == (edge.to.y <= middle)) continue;
    const float crossing = Lerp(edge.from.x, edge.to.x, InverseLerp(edge.from.y, edge.to.y, middle));
    // The first texel whose middle is not left of the crossing: 2.3 gives 2, with its middle at
    // 2.5. Crossings left of the bitmap count from column 0.
    const int x = std::max(int(std::ceil(crossing - 0.5f)), 0);
    if (x < size.x) texels[y * size.x + x].windingChange += edge.to.y > edge.from.y ? 1 : -1;
  }
}

}  // namespace

Bitmap PaintDistanceField(Int2 size, std::span<const FieldEdge> edges) {
  Bitmap field(size.x, size.y, kWhite);
  std::vector<Texel> texels(field.pixels.size());
  for (const FieldEdge& edge : edges) {
    MeasureDistances(edge, size, texels);
    MarkCrossings(edge, size, texels);
  }
  for (int y = 0; y < size.y; ++y) {
    int winding = 0;
    for (int x = 0; x < size.x; ++x) {
      const Texel& texel = texels[y * size.x + x];
      winding += texel.windingChange;
      const float distance = std::sqrt(texel.squaredDistance) / (2 * kFieldSpread);
      field.At(x, y).a = Rgba8::Byte(winding != 0 ? 0.5f + distance : 0.5f - distance);
    }
  }
  return field;
}

}  // namespace quillory
