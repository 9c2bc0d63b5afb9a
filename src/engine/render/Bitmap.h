#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace quillory {

/// A Color in four bytes.
struct Rgba8 {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  // Clamped first, so that adding a half rounds to the nearest.
  // NOLINTNEXTLINE(bugprone-incorrect-roundings)
  static constexpr uint8_t Byte(float part) { return static_cast<uint8_t>(Clamp01(part) * 255 + 0.5f); }
  static constexpr Rgba8 From(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }
  constexpr Color ToColor() const { return Color{float(r), float(g), float(b), float(a)} * (1.f / 255); }
  constexpr bool operator==(const Rgba8&) const = default;
};

/// Pixels with straight alpha. Row 0 is the bottom one, as on the screen.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Rgba8> pixels;

  Bitmap() = default;
  Bitmap(int columns, int rows, Color fill = kClear)
      : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows, Rgba8::From(fill)) {}

  Rgba8& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Rgba8& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

}  // namespace quillory
