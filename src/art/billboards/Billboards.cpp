/*
 * Builds a billboard's frame and the poster that fills it, from kit shapes and a painted texture.
 * The viewer looks from -z, so each layer of a poster lies a few millimetres further towards -z
 * than what it covers; layers at equal depth would fight for the same pixels. Frame and poster are
 * separate shapes that fit when given the same size.
 */
#include "art/billboards/Billboards.h"

#include <cmath>

#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/paint/Painter.h"
#include "art/textures/Lettering.h"

namespace quillory {
namespace {

using namespace Palette;

constexpr float kRim = 0.07f;
// A poster of 4 by 2 m gets a texture of 640 by 320 pixels. Doubling this makes four times as
// many.
constexpr float kPixelsPerMetre = 160;

/// Rays round a glow, dark at the edges, and a band for the tagline.
TexturePtr Backdrop(const PosterLook& look, Vec2 size) {
  const Vec2 pixels = size * kPixelsPerMetre;
  // Captures copies, so that the painting does not depend on how long the caller's look lives.
  return PaintedTexture(pixels, 1, [look, pixels](Painter& p) {
    const Vec2 burst{pixels.x * 0.27f, pixels.y * 0.55f};
    p.Fill(Rectangle({-1, -1}, pixels + 1.f), Ink::Radial(burst, Lerp(look.background, look.glow, 0.55f),
                                                          pixels.x * 0.8f, Lerp(look.background, kInk, 0.35f)));
    const float reach = pixels.x * 1.2f;
    // Sixteen rays at 22.5 degrees close the circle; each is 9 degrees wide, which leaves gaps of
    // 13.5.
    for (int ray = 0; ray < 16; ++ray) {
      const float from = Radians(static_cast<float>(ray) * 22.5f);
      const float to = from + Radians(9);
      p.Fill(Polygon({burst, burst + reach * Vec2(std::cos(from), std::sin(from)),
                      burst + reach * Vec2(std::cos(to), std::sin(to))}),
             look.glow.WithAlpha(0.22f));
    }
    p.Blur(Circle(burst, pixels.y * 0.36f), look.glow.WithAlpha(0.7f), pixels.y * 0.2f);
    // The ribbon's middle is at (0.08 + 0.3) / 2 = 0.19 of the height. HousePoster sets the
    // tagline 0.31 below the centre, which is the same 0.19 from the bottom: move both together.
    p.Fill(Rectangle({0, pixels.y * 0.08f}, {pixels.x, pixels.y * 0.3f}), look.ribbon);
    p.Fill(Rectangle({0, pixels.y * 0.27f}, {pixels.x, pixels.y * 0.3f}), Lerp(look.ribbon, kPorcelain, 0.5f));
  });
}

/// Words with a dark edge below them, so that they read on any colour.
Shape Words(const std::string& text, Vec2 box, Color ink, Color shadow) {
  const Shape words = Lettering(text, box);
  return words.Painted(ink).At(0, 0, -0.004f) + words.Painted(shadow).At(0.012f, -0.014f, -0.002f);
}

Shape Picture(const Sprite& icon, float side) {
  auto material = std::make_shared<Material>(Material{.texture = icon.texture, .blend = Blend::Cutout});
  return Quad({side, side}).MadeOf(material);
}

}  // namespace

Shape BillboardFrame(Vec2 size) {
  const Shape back = Box({size.x + 2 * kRim, size.y + 2 * kRim, 0.05f}, 0.012f).Painted(kCharcoal).At(0, 0, -0.025f);
  const Shape rim = Frame(size, kRim, 0.08f).Painted(kRed).At(0, 0, -0.04f);
  // Grey until a poster covers it.
  const Shape panel = Quad(size).Painted(Lerp(kSteel, kChrome, 0.4f)).At(0, 0, -0.06f);
  const Shape bolts = Rivet(0.018f).Painted(kChrome).At(size.x / 2 + kRim / 2, size.y / 2 + kRim / 2, -0.085f);
  // The bolts start as one at the top right. Symmetric adds its mirror image at the left, and the
  // same pair moved down by the panel's height and one rim lands on the lower corners.
  Shape frame = back + rim + panel + bolts.Symmetric() + bolts.Symmetric().At(0, -size.y - kRim, 0);
  // Two lamps lean out over the top and light the picture.
  for (const float x : {-size.x * 0.3f, size.x * 0.3f}) {
    const Vec3 top(x, size.y / 2 + kRim, -0.05f);
    frame += Rod(top, top + Vec3(0, 0.12f, -0.22f), 0.012f).Painted(kIron);
    frame += Cone(0.035f, 0.07f, 0.08f, 10).Painted(kIron).Turned(-60, 0, 0).At(top + Vec3(0, 0.12f, -0.24f));
    frame += Disc(0.05f).Painted(kCream).Turned(30, 0, 0).At(top + Vec3(0, 0.09f, -0.27f));
  }
  return frame;  // One material: a board is one draw until its poster comes.
}

Shape HousePoster(const PosterLook& look, Vec2 size) {
  auto backdrop = std::make_shared<Material>(Material{.texture = Backdrop(look, size)});
  Shape poster = Quad(size).MadeOf(backdrop).Glowing(0.25f);
  const float side = size.y * 0.62f;
  poster += Picture(look.icon, side).At(-size.x * 0.23f, size.y * 0.07f, -0.003f);
  // Centred at 0.22 of the width, this box reaches from -0.03 to 0.47, inside the right edge at
  // 0.5.
  const Vec2 headline{size.x * 0.5f, size.y * 0.4f};
  poster +=
      Words(look.headline, headline, look.ink, Lerp(look.background, kInk, 0.6f)).At(size.x * 0.22f, size.y * 0.12f, 0);
  poster +=
      Words(look.tagline, {size.x * 0.86f, size.y * 0.13f}, kInk, look.ribbon.WithAlpha(0)).At(0, -size.y * 0.31f, 0);
  return poster;
}

}  // namespace quillory
