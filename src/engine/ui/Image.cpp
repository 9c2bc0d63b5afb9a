/*
 * Turns a sprite or a plain colour into quads. Paint first settles the shape, then sends a partial
 * radial fill to a fan of triangles and the rest to nine slices cut off at the filled part.
 * Cutting leaves the texture in place, so a growing fill uncovers the picture instead of
 * stretching it.
 */
#include "engine/ui/Image.h"

namespace quillory {
namespace {

Rect Fitted(const Rect& area, Vec2 shape) {
  // The smaller scale wins: a 100 by 50 shape in a 200 by 200 area has scales 2 and 4, and becomes
  // 200 by 100.
  const Vec2 scales = area.Size() / shape;
  const Vec2 half = shape * std::min(scales.x, scales.y) / 2.f;
  return {area.Center() - half, area.Center() + half};
}

Rect Filled(const Rect& area, Image::Fill fill, float amount) {
  switch (fill) {
    case Image::Fill::FromLeft:
      return {area.min, area.At({amount, 1})};
    case Image::Fill::FromRight:
      return {area.At({1 - amount, 0}), area.max};
    case Image::Fill::FromBottom:
      return {area.min, area.At({1, amount})};
    case Image::Fill::FromTop:
      return {area.At({0, 1 - amount}), area.max};
    case Image::Fill::Radial:
      break;
  }
  return area;
}

/// The nine pieces of a sprite, less those without area, cut to `visible`.
void PaintSlices(const Sprite& sprite, Color color, const Rect& area, const Rect& visible, std::vector<UiQuad>& quads) {
  const Vec2 pixels = sprite ? Vec2(sprite.texture->size) : Vec2(1);
  const Vec2 low{sprite.border.x, sprite.border.y};
  const Vec2 high{sprite.border.z, sprite.border.w};
  // Borders that do not fit shrink on both axes alike, so that round corners stay round.
  const Vec2 room = area.Size() / glm::max(low + high, 1e-6f);
  // Borders of 20 and 20 pixels at one pixel per unit, on an area 20 wide, give room.x 0.5, so
  // both axes draw borders at half size.
  const float scale = std::min({1 / sprite.pixelsPerUnit, room.x, room.y});
  const std::array lines{area.min, area.min + low * scale, area.max - high * scale, area.max};
  const std::array uvLines{Vec2(0), low / pixels, 1.f - high / pixels, Vec2(1)};

  for (size_t i = 0; i < 9; ++i) {
    const auto piece = [x = i % 3, y = i / 3](const std::array<Vec2, 4>& at) {
      return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
    };
    const Rect whole = piece(lines);
    const Rect shown = whole.Intersection(visible);
    // Leaving here also keeps uvAt from dividing by the zero size of a piece without a border.
    if (shown.IsEmpty()) continue;
    const auto uvAt = [&](Vec2 point) { return piece(uvLines).At((point - whole.min) / whole.Size()); };
    quads.push_back(UprightQuad(shown, color, sprite.texture, {uvAt(shown.min), uvAt(shown.max)}));
  }
}

/// A fan of a triangle for each eighth of a turn.
void PaintSector(const Sprite& sprite, Color color, const Rect& area, float turns, std::vector<UiQuad>& quads) {
  const auto onEdge = [](float turn) {
    const Vec2 direction{std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi)};
    // Dividing by the larger component pushes the point out to the unit square's edge: an eighth
    // of a turn lands on the corner (1, 1).
    return 0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  // Steps of an eighth put the square's corners on triangle boundaries. For 0.3 turns there are
  // three triangles, the last ending at 0.3.
  for (int eighth = 0; eighth < CeilToInt(turns * 8); ++eighth) {
    const float from = static_cast<float>(eighth) / 8;
    const Vec2 end = onEdge(std::min(from + 0.125f, turns));
    UiQuad quad = UprightQuad(area, color, sprite.texture);
    // Repeating the end point folds the quad into a triangle.
    quad.uvs = {Anchor::kCenter, onEdge(from), end, end};
    std::ranges::transform(quad.uvs, quad.corners.begin(), [&](Vec2 uv) { return area.At(uv); });
    quads.push_back(std::move(quad));
  }
}

}  // namespace

void Image::Paint(const Rect& area, float, std::vector<UiQuad>& quads) const {
  const Rect shape = keepsAspect && sprite ? Fitted(area, sprite.texture->size) : area;
  const float amount = Clamp01(fillAmount);
  if (fill == Fill::Radial && amount < 1) {
    PaintSector(sprite, color, shape, amount, quads);
  } else {
    PaintSlices(sprite, color, shape, Filled(shape, fill, amount), quads);
  }
}

}  // namespace quillory
