/*
 * Paints the icon in memory, in two layers. The tile with its sky, moon and earth is drawn first,
 * in units of a hundredth of the icon's side with y upwards. The shovel's own picture is then
 * painted, scaled to the icon's size and laid over it texel by texel.
 */
#include "art/ui/AppIcon.h"

#include "art/paint/Painter.h"
#include "art/ui/Icons.h"
#include "art/ui/Theme.h"
#include "engine/math/Random.h"

namespace quillory {
namespace {

constexpr int kPixels = 192;

void PaintTile(Painter& painter) {
  const Figure tile = Rectangle({6, 6}, {94, 94}, 20);
  painter.Outlined(tile, Ink::Down(tile, Color::Hex(0x141a44), Color::Hex(0x5b3f86)), Theme::kOutline, 3);
  // The fixed seed gives the same sky at each painting.
  RandomStream stars(3);
  for (int i = 0; i < 14; ++i) {
    const Vec2 at(stars.Range(14.f, 86.f), stars.Range(50.f, 88.f));
    painter.Blur(Circle(at, stars.Range(0.5f, 1.1f)) & tile, Color::Hex(0xfff6d8, stars.Range(0.5f, 1.f)), 0.8f);
  }
  const Vec2 moon{27, 74};
  // Cut to the tile, so that the glow does not spill past its rounded corners.
  painter.Blur(Circle(moon, 16) & tile, Color::Hex(0xffe9a8, 0.2f), 10);
  // A smaller disc, moved up and to the right, bites a crescent out of the moon.
  painter.Fill(Circle(moon, 10) - Circle(moon + Vec2(4.5f, 3), 8.5f), Color::Hex(0xfff1c4));
  // The pile of earth that the tunnel gave.
  const Figure pile = (Ellipse({50, 8}, {52, 26}) & tile);
  painter.Fill(pile, Ink::Down(pile, Color::Hex(0xb7773f), Color::Hex(0x6e4022)));
}

/// Straight alpha, `top` over `bottom`.
Rgba8 Over(Rgba8 top, Rgba8 bottom) {
  const Color a = top.ToColor();
  const Color b = bottom.ToColor();
  // The colours are weighted by alpha and divided by the total again: red 1 at half alpha over red
  // 0 at half alpha gives alpha 0.75 and red 0.5 / 0.75 = 0.67. Where both are clear, that
  // division would be by zero, hence the early return.
  const float alpha = a.a + b.a * (1 - a.a);
  if (alpha <= 0) return Rgba8::From(kClear);
  const auto mix = [&](float x, float y) { return (x * a.a + y * b.a * (1 - a.a)) / alpha; };
  return Rgba8::From({mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), alpha});
}

}  // namespace

Bitmap AppIcon() {
  Bitmap icon(kPixels, kPixels);
  Painter painter(icon, kPixels / 100.f);
  PaintTile(painter);
  const Bitmap shovel = Icons::Shovel().texture->Paint();
  for (int y = 0; y < kPixels; ++y) {
    for (int x = 0; x < kPixels; ++x) {
      // The nearest texel is taken. Multiplying before dividing keeps the whole-number scaling
      // exact enough, and the index stays below the shovel's size.
      icon.At(x, y) = Over(shovel.At(x * shovel.width / kPixels, y * shovel.height / kPixels), icon.At(x, y));
    }
  }
  return icon;
}

}  // namespace quillory
