/*
 * Draws the large pictures for the house ads with the same painter as the icons, but at about
 * twice their resolution. Picture keeps one sprite for each drawing, made on the first call and
 * returned again after that. Within a drawing, things go from far to near: a later part covers the
 * earlier ones.
 */
#include "art/ui/HouseAdPictures.h"
#include "art/ui/icons/IconPainter.h"

namespace quillory::HouseAdPictures {
namespace {

using namespace Icons;

constexpr float kPixelsPerUnit = 4;  ///< 400 pixels: sharp at the size of a full-screen ad.
constexpr Color kGoldLight = Color::Hex(0xffe066);

template <class Draw>
Sprite Picture(Draw draw) {
  // Each lambda has a type of its own, hence its own static here. It must capture nothing, since
  // Make takes a plain function pointer.
  static const Sprite sprite = IconPainter::Make(draw, kPixelsPerUnit);
  return sprite;
}

Figure Sparkle(Vec2 center, float size) { return Star(center, size, size * 0.28f, 4); }

}  // namespace

Sprite GoldenShovel() {
  return Picture([](IconPainter& p) {
    // Pieces are laid out upright and then all pass through this, so they stay joined. It also
    // makes them fit: the blade's tip at -6 is 56 below the middle, and ends up at a height of
    // about 12.
    const auto leaning = [](const Figure& figure) { return figure.Turned(-38, kMiddle).Scaled(0.86f, kMiddle); };
    p.Part(leaning(Rectangle({46, 30}, {54, 84})), Color::Hex(0xc98a2c));
    p.Part(leaning(Polygon({{37, 97}, {63, 97}, {59, 84}, {50, 79}, {41, 84}}).Edge(7)), kRed);
    // The rectangle cuts the ellipse at 42, which gives the blade its straight shoulders.
    const Figure blade = (Ellipse({50, 30}, {22, 34}) & Rectangle({0, -10}, {100, 42})).Grown(2);
    p.Part(leaning(blade), kGold);
    p.Mark(leaning(Stroke({{50, 40}, {50, 18}}, 4)), Shadowed(kGold, 0.5f));
    p.Glint(leaning(Stroke({{38, 30}, {42, 14}}, 3.5f)));
    p.Part(Sparkle({20, 78}, 10), kGoldLight);
    p.Part(Sparkle({82, 24}, 8), kGoldLight);
    p.Part(Sparkle({84, 70}, 5.5f), kSnow);
  });
}

Sprite Getaway() {
  return Picture([](IconPainter& p) {
    p.Part(Circle({70, 76}, 15), Color::Hex(0xfff2b8));
    p.Mark(Circle({64, 80}, 3) + Circle({75, 70}, 2.2f), Color::Hex(0xe8d48a));
    p.Part(Sparkle({22, 84}, 5), kSnow);
    p.Part(Sparkle({40, 70}, 3.5f), kSnow);
    const Figure wall = Rectangle({8, 10}, {92, 52}, 2);
    p.Part(wall, Color::Hex(0xd4674a));
    const Figure mortar = Rectangle({8, 23}, {92, 24.5f}) + Rectangle({8, 37}, {92, 38.5f});
    // The middle course is shifted by 11, half of the 22 between joints, for a brick bond: 27, 49,
    // 71 above and below, 16, 38, 60, 82 between.
    const Figure joints = Rectangle({27, 10}, {28.5f, 23}).Repeated(3, {22, 0}) +
                          Rectangle({16, 24}, {17.5f, 37}).Repeated(4, {22, 0}) +
                          Rectangle({27, 38}, {28.5f, 52}).Repeated(3, {22, 0});
    p.Mark(mortar + joints, Shadowed(Color::Hex(0xd4674a), 0.45f));
    p.Part(Rectangle({6, 50}, {94, 57}, 2), kSlate);
    // Painted after the wall and its coping, so the rope hangs in front of both.
    p.Part(Stroke({{36, 56}, {34, 38}, {37, 20}, {33, 8}}, 4.5f), Color::Hex(0xffdf9a));
    p.Part(Ellipse({62, 10}, {17, 6}), kOutline);
    p.Part(Ellipse({62, 12}, {9, 3}), kEarth);
  });
}

Sprite TissueCrate() {
  return Picture([](IconPainter& p) {
    // Drawn at the origin, so that At(at) sets its lower left corner; the core below uses the same
    // offset, {11, 24}, as the top ellipse.
    const Figure roll = Rectangle({0, 0}, {22, 24}) + Ellipse({11, 24}, {11, 5});
    // The lower row comes first: its tops reach 77 and the upper rolls, from 66, overlap them. The
    // crate follows and hides the lower row's feet up to 54.
    for (const Vec2& at : {Vec2(16, 48), Vec2(39, 48), Vec2(62, 48), Vec2(28, 66), Vec2(51, 66)}) {
      p.Part(roll.At(at), kSnow);
      p.Part(Ellipse(at + Vec2(11, 24), {3.5f, 1.6f}), kEarth);
    }
    p.Part(Rectangle({10, 10}, {90, 54}, 4), kWood);
    p.Mark(Rectangle({12, 25}, {88, 27}) + Rectangle({12, 39}, {88, 41}), Shadowed(kWood, 0.45f));
    p.Mark(Stroke({{16, 14}, {84, 50}}, 4) + Stroke({{16, 50}, {84, 14}}, 4), Shadowed(kWood, 0.3f));
    p.Part(Sparkle({86, 82}, 7), kGoldLight);
    p.Part(Sparkle({12, 80}, 5), kSnow);
  });
}

}  // namespace quillory::HouseAdPictures
