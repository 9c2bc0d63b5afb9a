/*
 * Turns a surface function into a repeating texture with its shading baked in. ReliefTexture gives
 * the texture a callback that keeps its own copy of the function. When it runs, PaintRelief
 * samples each colour and height first, then lights every texel by the slope between its
 * neighbours.
 */
#include "art/textures/Relief.h"

namespace quillory {
namespace {

constexpr Vec2 kLightPerSlope{0.14f, -0.3f};

Bitmap PaintRelief(int pixels, const std::function<Texel(Vec2)>& surface) {
  const auto scale = static_cast<float>(pixels);
  std::vector<Texel> texels;
  texels.reserve(static_cast<size_t>(pixels) * pixels);
  for (int y = 0; y < pixels; ++y) {
    for (int x = 0; x < pixels; ++x) texels.push_back(surface((Vec2(x, y) + 0.5f) / scale));
  }

  // Wraps an index one step over the edge, so -1 reads the last texel and the shading joins up
  // across the repeat.
  const auto at = [&](int x, int y) { return texels[(y + pixels) % pixels * pixels + (x + pixels) % pixels]; };
  Bitmap bitmap(pixels, pixels);
  for (int y = 0; y < pixels; ++y) {
    for (int x = 0; x < pixels; ++x) {
      const Vec2 rise(at(x + 1, y).height - at(x - 1, y).height, at(x, y + 1).height - at(x, y - 1).height);
      // The difference spans two texels: 0.002 at 256 pixels is a slope of 0.256.
      const float light = std::clamp(glm::dot(rise * scale / 2.f, kLightPerSlope), -0.35f, 0.3f);
      bitmap.At(x, y) = Rgba8::From(at(x, y).color.Shaded(1 + light));
    }
  }
  return bitmap;
}

}  // namespace

TexturePtr ReliefTexture(int pixels, std::function<Texel(Vec2)> surface) {
  return std::make_shared<Texture>(
      Int2(pixels), [pixels, surface = std::move(surface)] { return PaintRelief(pixels, surface); },
      Texture::Wrap::Repeat);
}

}  // namespace quillory
