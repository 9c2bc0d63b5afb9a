/*
 * Moves a shape's centre to the origin before scaling its longest side to the wanted length, and
 * pictures long models at a different angle.
 */
#include "art/loot/Find.h"

#include "art/ui/Portrait.h"

namespace quillory {

Shape AsFind(const Shape& shape, float metres) {
  const Bounds bounds = shape.Measure();
  const Vec3 size = bounds.Size();
  // Scaling comes last so that the centre stays on the origin; a longest side of 16 at 0.32 metres
  // gives a factor of 0.02.
  return shape.At(-bounds.Center()).Scaled(metres / std::max({size.x, size.y, size.z}));
}

Sprite FindPortrait(const Model& find) {
  const Vec3 size = find.bounds.Size();
  const bool isLong = size.x > 2 * std::max(size.y, size.z);
  return Portrait(find, 22, 20, isLong ? 35 : 0);
}

}  // namespace quillory
