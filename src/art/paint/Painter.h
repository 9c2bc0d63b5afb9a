#pragma once

#include "art/paint/Figure.h"
#include "engine/render/Texture.h"

namespace quillory {

/// What a figure is filled with: one colour, or a colour for each point.
struct Ink {
  Ink(Color plain) : at([plain](Vec2) { return plain; }) {}
  explicit Ink(std::function<Color(Vec2)> colorAt) : at(std::move(colorAt)) {}

  static Ink Linear(Vec2 from, Color first, Vec2 to, Color last);
  static Ink Radial(Vec2 center, Color inner, float radius, Color outer);
  /// From the top of `figure` to its bottom.
  static Ink Down(const Figure& figure, Color top, Color bottom);

  std::function<Color(Vec2)> at;
};

/// Paints antialiased figures over what a bitmap already holds. (0, 0) is the bottom left corner.
class Painter {
 public:
  explicit Painter(Bitmap& target, float pixelsInAUnit = 1) : bitmap(target), pixelsPerUnit(pixelsInAUnit) {}

  void Fill(const Figure& figure, const Ink& ink) { Blur(figure, ink, 0); }
  /// With a line of `width` outside its edge.
  void Outlined(const Figure& figure, const Ink& ink, Color line, float width);
  /// Fades out over `softness` across its edge: a shadow or a glow.
  void Blur(const Figure& figure, const Ink& ink, float softness);
  /// Paints the rim of `figure` that faces along `towards`, as thick as that is long: a highlight or a shaded side.
  void Rim(const Figure& figure, Vec2 towards, const Ink& ink) { Fill(figure - figure.At(-towards), ink); }

 private:
  Bitmap& bitmap;
  float pixelsPerUnit;
};

/// A texture of `size` units that `paint` fills, beginning clear, when it is first drawn.
TexturePtr PaintedTexture(Vec2 size, float pixelsPerUnit, std::function<void(Painter&)> paint);

}  // namespace quillory
