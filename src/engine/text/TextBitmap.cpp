/*
 * Paints a text into a bitmap without the GPU. PaintText lays the text out, has AddTextQuads turn
 * it into quads, and paints these in order, so that later ones cover earlier ones. PaintQuad
 * samples the quad's texture at each pixel's centre, and BlendOver lays the result over what is
 * there. Colours stay premultiplied on the way and are divided by their alpha only when stored.
 */
#include "engine/text/TextBitmap.h"

#include <map>
#include <mutex>

#include "engine/text/DistanceField.h"
#include "engine/text/TextQuads.h"

namespace quillory {
namespace {

Color Premultiplied(Color color) { return color.Shaded(color.a); }

/// Premultiplied, and blended between the four nearest pixels.
Color Sample(const Bitmap& source, Vec2 uv) {
  const Vec2 last(source.width - 1, source.height - 1);
  // Pixel centres lie at whole numbers here: in a source 4 wide, a u of 0.5 gives 1.5, half of
  // pixel 1 and half of pixel 2. The clamp keeps both neighbours inside the source.
  const Vec2 point = glm::clamp(uv * (last + 1.f) - 0.5f, Vec2(0), last);
  const Int2 low(point);
  const Int2 high(glm::ceil(point));
  const Vec2 blend = glm::fract(point);
  const auto row = [&](int y) {
    return Lerp(Premultiplied(source.At(low.x, y).ToColor()), Premultiplied(source.At(high.x, y).ToColor()), blend.x);
  };
  return Lerp(row(low.y), row(high.y), blend.y);
}

void BlendOver(Rgba8& pixel, Color premultiplied) {
  // This also keeps the division by the summed alpha below from dividing by zero.
  if (premultiplied.a <= 0) return;
  const Color sum = premultiplied + Premultiplied(pixel.ToColor()) * (1 - premultiplied.a);
  pixel = Rgba8::From(sum.Shaded(1 / sum.a));
}

/// The quads of a text are upright, and each shows the whole of its texture.
void PaintQuad(Bitmap& bitmap, const UiQuad& quad, const Bitmap& source) {
  const Rect area{quad.corners[0], quad.corners[2]};
  const Rect visible = area.Intersection({{0, 0}, Vec2(bitmap.width, bitmap.height)});
  if (visible.IsEmpty()) return;
  const float texelsPerPixel = float(source.height) / area.Size().y;
  // An area from 2.5 to 4.25 touches the pixels 2, 3 and 4.
  for (int y = int(visible.min.y); float(y) < visible.max.y; ++y) {
    for (int x = int(visible.min.x); float(x) < visible.max.x; ++x) {
      const Rect pixel{Vec2(x, y), Vec2(x + 1, y + 1)};
      Color texel = Sample(source, (pixel.Center() - area.min) / area.Size());
      // The alpha of a distance field is a distance, not an opacity, so it becomes coverage first;
      // white lets the quad's colour tint it.
      if (quad.fieldLevel > 0) texel = kWhite * FieldCoverage(texel.a, quad.fieldLevel, texelsPerPixel);
      // Pixels at the rim count by the share that the quad covers, which smooths strokes too.
      const Vec2 covered = pixel.Intersection(area).Size();
      BlendOver(bitmap.At(x, y), texel * Premultiplied(quad.color) * (covered.x * covered.y));
    }
  }
}

}  // namespace

void PaintText(Bitmap& bitmap, std::string_view text, const Rect& box, Color color, const TextStyle& style) {
  std::vector<UiQuad> quads;
  {
    // Textures are painted side by side, and the fonts serve one at a time.
    static std::mutex fontsInUse;
    const std::scoped_lock lock(fontsInUse);
    AddTextQuads(TextBlock(text, style).LayOut(box.Size()), style, box.min, color, quads);
  }
  // Strokes have no texture, so a single white pixel stands in for it.
  std::map<TexturePtr, Bitmap> sources{{nullptr, Bitmap(1, 1, kWhite)}};
  for (const UiQuad& quad : quads) {
    const auto [source, isNew] = sources.try_emplace(quad.texture);
    if (isNew) source->second = quad.texture->Paint();
    PaintQuad(bitmap, quad, source->second);
  }
}

}  // namespace quillory
