/*
 * Paints the tints of the earth by depth into one tall texture. Each texel's height gives a depth
 * in metres, noise makes that depth wavy, and a table of layers gives the colour. The darker seams
 * and fine bands use the same wavy depth and so bend along with the layers.
 */
#include "art/tunnel/Strata.h"

#include <array>

#include "art/textures/Patterns.h"

namespace quillory {
namespace {

struct Stratum {
  float depth;  ///< Metres to its top.
  Color tint;
};

// Sorted by depth, from 0 down: the loop in `TintAt` lays each layer over the ones before it.
constexpr std::array<Stratum, 15> kStrata{{
    {0, Color::Hex(0xd0c8c8)},
    {0.9f, Color::Hex(0xa09ca0)},
    {1.7f, Color::Hex(0xe0e0d8)},
    {3, Color::Hex(0xf8ffd8)},
    {4.4f, Color::Hex(0xf8e0b0)},
    {5.6f, Color::Hex(0xffbca0)},
    {7.2f, Color::Hex(0xd8a0a0)},
    {8.6f, Color::Hex(0xffd8c8)},
    {10, Color::Hex(0xffffff)},
    {11.8f, Color::Hex(0xc8e0f8)},
    {13.4f, Color::Hex(0x90c0ff)},
    {15.2f, Color::Hex(0xc0b0ff)},
    {17, Color::Hex(0xf0b8f0)},
    {18.6f, Color::Hex(0xa0e8e0)},
    {21.6f, Color::Hex(0xd8f8ff)},
}};

Color TintAt(Vec2 uv) {
  constexpr float kWaveHeight = 0.5f;  // Metres.
  // The surface is at v = 1 and the deepest point at v = 0. The waves can lift the depth slightly
  // below 0, where the first layer's tint still holds.
  const float depth = (1 - uv.y) * kStrataDepth + kWaveHeight * (Noise(uv, {5, 12}, 3) - 0.5f);
  Color tint = kStrata.front().tint;
  float seam = 0;
  for (const Stratum& stratum : kStrata) {
    // At a depth of 5 the layers down to 4.4 have fully replaced one another and the one at 5.6
    // adds nothing. The change takes 8 cm.
    tint = Lerp(tint, stratum.tint, SmoothStep(-0.04f, 0.04f, depth - stratum.depth));
    if (stratum.depth > 0) seam += 1 - SmoothStep(0, 0.09f, std::abs(depth - stratum.depth));
  }
  const float band = SmoothStep(0.45f, 0.55f, Noise({uv.x, depth / kStrataDepth}, {2, 90}, 5));
  return tint.Shaded(1 - 0.3f * seam - 0.12f * band);
}

}  // namespace

TexturePtr StrataTints() {
  // Static, so that `paint` needs no capture and can be run after this function has returned.
  static constexpr Int2 kSize{64, 1024};
  const auto paint = [] {
    Bitmap bitmap(kSize.x, kSize.y);
    for (int y = 0; y < kSize.y; ++y) {
      for (int x = 0; x < kSize.x; ++x) bitmap.At(x, y) = Rgba8::From(TintAt(Vec2(x, y) / Vec2(kSize)));
    }
    return bitmap;
  };
  return std::make_shared<Texture>(kSize, paint, Texture::Wrap::Repeat);
}

}  // namespace quillory
