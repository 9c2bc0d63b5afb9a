/*
 * Draws the icons for times of day and for clocks. The suns share PaintSun, which cuts the sun off
 * at a given sky, and PaintHorizon adds land and an arrow to tell sunrise from sunset. Parts
 * painted later cover earlier ones, which hides cut edges and joints.
 */
#include "art/ui/Icons.h"
#include "art/ui/icons/IconPainter.h"

namespace quillory::Icons {
namespace {

void PaintSun(IconPainter& p, Vec2 center, Color color, const Figure& sky) {
  // The points reach 41 + 1.5 = 42.5 from the centre, so a sun at kMiddle spans 7.5 to 92.5, just
  // within the painter's margins.
  p.Part(Star(center, 41, 27, 10).Grown(1.5f) & sky, Lerp(color, kRed, 0.3f));
  p.Part(Circle(center, 24) & sky, color);
  p.Glint(Arc(center, 16, 105, 160, 4));
}

void PaintHorizon(IconPainter& p, Color sun, Color land, float arrowTurn) {
  PaintSun(p, {50, 47}, sun, Rectangle({0, 36}, {100, 100}));
  // The land's top at 38 covers the sun's cut edge at 36.
  p.Part(Rectangle({8, 22}, {92, 38}, 8), land);
  // Turning and scaling about kMiddle come before the move, so both directions land on the same
  // spot: the upward tip at 50 + 35 * 0.48 - 22 = 44.8, before its rounding.
  p.Part(ArrowFigure().Turned(arrowTurn, kMiddle).Scaled(0.48f, kMiddle).At({0, -22}), kSnow);
}

}  // namespace

Sprite Sun() {
  return Icon([](IconPainter& p) { PaintSun(p, kMiddle, kYellow, Rectangle({0, 0}, {100, 100})); });
}

Sprite SunAndCloud() {
  return Icon([](IconPainter& p) {
    // Cut at 30, which the cloud's body, 12 to 36, hides.
    PaintSun(p, kMiddle, kYellow, Rectangle({0, 30}, {100, 100}));
    p.Part(Rectangle({10, 12}, {82, 36}, 12) + Circle({34, 36}, 15) + Circle({56, 34}, 12), kSnow);
  });
}

Sprite Sunrise() {
  return Icon([](IconPainter& p) { PaintHorizon(p, kYellow, kBlue, 0); });
}

Sprite Sunset() {
  return Icon([](IconPainter& p) { PaintHorizon(p, kOrange, kPurple, 180); });
}

Sprite Moon() {
  return Icon([](IconPainter& p) {
    p.Part(Circle({48, 49}, 39) - Circle({68, 63}, 31), Color::Hex(0xffe679));
    p.Part(Star({72, 67}, 15, 6, 4).Grown(1.5f), kSnow);
  });
}

Sprite AlarmClock() {
  return Icon([](IconPainter& p) {
    const Vec2 hub{50, 47};
    // Each bell carries a foot, so one mirroring about x = 50 completes both pairs. The red case
    // goes on top and covers their inner ends.
    const Figure bell = Circle({25, 77}, 13) + Stroke({{32, 24}, {23, 12}}, 8);
    p.Part(bell + bell.Mirrored(50), kGold);
    p.Part(Circle(hub, 36), kRed);
    p.Part(Circle(hub, 25), kSnow);
    p.Mark(Stroke({{50, 64}, hub, {62, 40}}, 5.5f));
  });
}

Sprite MoreTime() {
  return Icon([](IconPainter& p) {
    const Vec2 hub{42, 55};
    const Figure bell = Circle({21, 82}, 11) + Circle({63, 82}, 11);
    p.Part(bell, kGold);
    p.Part(Circle(hub, 33), kRed);
    p.Part(Circle(hub, 23), kSnow);
    p.Mark(Stroke({{42, 70}, hub, {53, 47}}, 5));
    // With a radius of 21 the badge reaches 92 on the right and 7 at the bottom, the last room
    // there is.
    const Vec2 badge{71, 28};
    p.Part(Circle(badge, 21), Theme::kGreen);
    p.Mark(Rectangle(badge - Vec2(12, 3.5f), badge + Vec2(12, 3.5f), 2), kSnow);
    p.Mark(Rectangle(badge - Vec2(3.5f, 12), badge + Vec2(3.5f, 12), 2), kSnow);
  });
}

}  // namespace quillory::Icons
