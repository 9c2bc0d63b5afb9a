/*
 * Paints figures into a bitmap by asking each one for its distance at the centre of a pixel and
 * turning that into coverage. Filling, outlining and rims all end in Blur, which blends the ink
 * over what is there, so the order of calls decides what lies on top.
 */
#include "art/paint/Painter.h"

namespace quillory {
namespace {

// Half clear over half clear gives an alpha of 0.75 and a weight of 0.67 for the new colour. A
// clear pixel takes the new colour whole, which also keeps alpha from being 0 in the division.
void PaintOver(Rgba8& pixel, Color color) {
  if (color.a < 1 && pixel.a > 0) {
    const Color under = pixel.ToColor();
    const float alpha = color.a + under.a * (1 - color.a);
    color = Lerp(under, color, color.a / alpha).WithAlpha(alpha);
  }
  pixel = Rgba8::From(color);
}

}  // namespace

// The slope is scaled so that the product is 0 at `from` and 1 at `to`; the two must differ.
Ink Ink::Linear(Vec2 from, Color first, Vec2 to, Color last) {
  const Vec2 slope = (to - from) / glm::dot(to - from, to - from);
  return Ink([=](Vec2 p) { return Lerp(first, last, glm::dot(p - from, slope)); });
}

Ink Ink::Radial(Vec2 center, Color inner, float radius, Color outer) {
  return Ink([=](Vec2 p) { return Lerp(inner, outer, Distance(p, center) / radius); });
}

Ink Ink::Down(const Figure& figure, Color top, Color bottom) {
  return Linear({0, figure.bounds.max.y}, top, {0, figure.bounds.min.y}, bottom);
}

// The line goes first as a larger figure, and the ink then covers all but its rim. Ink that is
// partly clear lets the line colour through.
void Painter::Outlined(const Figure& figure, const Ink& ink, Color line, float width) {
  Fill(figure.Grown(width), line);
  Fill(figure, ink);
}

void Painter::Blur(const Figure& figure, const Ink& ink, float softness) {
  // The minimum gives even a plain fill a soft edge, 0.7 pixels to either side.
  const float reach = std::max(softness * pixelsPerUnit, 1.4f) / 2;  // Pixels.
  const Vec2 size(bitmap.width, bitmap.height);
  const Int2 low(glm::clamp(figure.bounds.min * pixelsPerUnit - reach, Vec2(0), size));
  const Int2 high(glm::clamp(figure.bounds.max * pixelsPerUnit + reach + 1.f, Vec2(0), size));
  for (int y = low.y; y < high.y; ++y) {
    for (int x = low.x; x < high.x;) {
      const auto point = [&] { return (Vec2(x, y) + 0.5f) / pixelsPerUnit; };
      const float distance = figure.distance(point()) * pixelsPerUnit;
      const float coverage = SmoothStep(reach, -reach, distance);
      // Far from the edge a run of pixels is alike. Half the distance, since an ellipse's is only an estimate.
      const int end =
          std::min(high.x, x + 1 + static_cast<int>(std::clamp(std::abs(distance) - reach, 0.f, size.x) / 2));
      // Outside the figure the coverage is 0, so the run is jumped without asking the ink. At 20
      // pixels from the edge of a plain fill a run is 10 pixels long.
      for (; coverage > 0 && x < end; ++x) {
        const Color color = ink.at(point());
        PaintOver(bitmap.At(x, y), color.WithAlpha(color.a * coverage));
      }
      x = end;
    }
  }
}

// The painting waits inside the texture, so whatever `paint` refers to has to live until then.
TexturePtr PaintedTexture(Vec2 size, float pixelsPerUnit, std::function<void(Painter&)> paint) {
  const Int2 pixels(glm::round(size * pixelsPerUnit));
  return std::make_shared<Texture>(pixels, [=, draw = std::move(paint)] {
    Bitmap bitmap(pixels.x, pixels.y);
    Painter painter(bitmap, pixelsPerUnit);
    draw(painter);
    return bitmap;
  });
}

}  // namespace quillory
