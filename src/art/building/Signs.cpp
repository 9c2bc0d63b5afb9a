/*
 * Builds flat markings as thin layers, each a little nearer to the viewer at -z. Sizes follow from
 * the requested width and height, so the proportions hold at any scale. Both results are centred
 * on the origin in x and y.
 */
#include "art/building/Signs.h"

#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/textures/Lettering.h"

namespace quillory {

Shape Sign(const std::string& text, Vec2 size, Color plate, Color ink) {
  constexpr float kDepth = 0.024f;
  const float rim = size.y * 0.055f;
  // The backing box is in the ink colour and shows as a border one rim wide. Rivets span 1.6 to
  // 3.2 rims from each end and the lettering begins at 4.5, so they don't touch.
  const Shape face = Quad(size - 2 * rim).Painted(plate).At(0, 0, -0.002f) +
                     Lettering(text, size - Vec2(9, 3) * rim).Painted(ink).At(0, 0, -0.005f) +
                     Rivet(rim * 0.8f).Painted(ink).At(size.x / 2 - 2.4f * rim, 0, -0.002f).Symmetric();
  return Box(Vec3(size, kDepth), 0.006f).Painted(ink).At(0, 0, -kDepth / 2) + face.At(0, 0, -kDepth);
}

Shape HazardStripes(Vec2 size) {
  // Picks the count that brings the slant closest to 45 degrees: 1.2 by 0.2 gives 3 stripes, each
  // 0.2 wide and leaning by 0.2. The last one ends exactly at the right edge.
  const int count = std::max(RoundToInt(size.x / size.y / 2), 1);
  const float width = size.x / static_cast<float>(count) / 2;
  const Shape stripe = Cutout({{0, 0}, {width, 0}, {2 * width, size.y}, {width, size.y}});
  return Quad(size).Painted(Palette::kYellow) +
         stripe.Painted(Palette::kCharcoal).At(Vec3(-size / 2.f, -0.002f)).Repeated(count, kRight * 2.f * width);
}

}  // namespace quillory
