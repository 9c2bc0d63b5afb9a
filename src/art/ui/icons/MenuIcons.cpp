/*
 * Draws the icons for settings, links and the shop on the painter's square of 100 units. Each
 * function hands a lambda to Icon, which makes the sprite on the first call and keeps it. Shapes
 * joined with + into one Part share a single outline, while separate Parts are outlined one by one
 * and overlap in the order they are painted. The three graphics icons differ only in what they
 * pass to PaintLevel.
 */
#include "art/ui/Icons.h"
#include "art/ui/icons/IconPainter.h"

namespace quillory::Icons {
namespace {

void PaintLevel(IconPainter& p, int level, Color color) {
  for (int i = 0; i < 3; ++i) {
    const auto step = static_cast<float>(i);
    // Bars are 22 wide and 28 apart, with tops at 42, 65 and 88. Those from `level` on turn slate:
    // level 2 colours the first two and greys the third.
    p.Part(Rectangle({11 + 28 * step, 13}, {33 + 28 * step, 42 + 23 * step}, 5),
           i < level ? color : kSlate.Shaded(0.7f));
  }
}

}  // namespace

Sprite Gear() {
  return Icon([](IconPainter& p) {
    const Figure teeth = Rectangle({41, 9}, {59, 91}, 4);
    // Each tooth bar crosses the whole wheel, so three bars make six teeth. The hole is subtracted
    // last, or the bars would run through it.
    p.Part(Circle(kMiddle, 31) + teeth.Around(3, kMiddle) - Circle(kMiddle, 13), Lit(kMetal, 0.5f));
    p.Mark(Circle(kMiddle, 20).Edge(3), kSlate.WithAlpha(0.6f));
  });
}

Sprite Music() {
  return Icon([](IconPainter& p) {
    const Figure beam = Polygon({{37, 63}, {85, 73}, {85, 89}, {37, 79}}).Grown(1);
    // The stem belongs to the note, so moving a copy by {41, 9} gives the second one. The beam
    // climbs 10 over 48, close to that slope, and the glints take the same step.
    const Figure note = Ellipse({28, 25}, {17, 13.5f}) + Rectangle({36, 25}, {45, 76});
    p.Part(beam + note + note.At({41, 9}), Color::Hex(0xff6fb0));
    p.Glint(Ellipse({23, 30}, {5, 3}).Repeated(2, {41, 9}));
  });
}

Sprite Speaker() {
  return Icon([](IconPainter& p) {
    p.Part(Polygon({{28, 40}, {51, 19}, {51, 81}, {28, 60}}).Grown(3), kMetal);
    p.Part(Rectangle({9, 35}, {29, 65}, 5), kSlate);
    // Both arcs are centred on kMiddle and open to the right; the outer one ends at 50 + 37 + 4 =
    // 91.
    p.Part(Arc(kMiddle, 19, -38, 38, 8) + Arc(kMiddle, 37, -42, 42, 8), kBlue);
  });
}

Sprite Vibration() {
  return Icon([](IconPainter& p) {
    const Figure buzz = Stroke({{17, 70}, {11, 60}, {17, 50}, {11, 40}, {17, 30}}, 6);
    p.Part(buzz + buzz.Mirrored(50), kYellow);
    // The phone comes after the zigzags and keeps its outline whole in front of them.
    p.Part(Rectangle({29, 10}, {71, 90}, 9), kPurple);
    p.Mark(Rectangle({35, 26}, {65, 81}, 3), Ink::Linear({35, 81}, kSnow, {65, 26}, Lit(kBlue, 0.5f)));
    p.Mark(Circle({50, 19}, 3.5f), kSnow);
  });
}

Sprite GraphicsLow() {
  return Icon([](IconPainter& p) { PaintLevel(p, 1, kOrange); });
}

Sprite GraphicsMedium() {
  return Icon([](IconPainter& p) { PaintLevel(p, 2, kYellow); });
}

Sprite GraphicsHigh() {
  return Icon([](IconPainter& p) { PaintLevel(p, 3, kGreen); });
}

Sprite Eye() {
  return Icon([](IconPainter& p) {
    // Only the overlap of the two circles remains: an almond from 68 - 47 = 21 up to 32 + 47 = 79.
    p.Part(Circle({50, 32}, 47) & Circle({50, 68}, 47), kSnow);
    p.Part(Circle(kMiddle, 19), kBlue);
    p.Mark(Circle(kMiddle, 10));
    p.Mark(Circle({43, 57}, 5), kWhite);
  });
}

Sprite Globe() {
  return Icon([](IconPainter& p) {
    const Figure ball = Circle(kMiddle, 41);
    const Figure west = Polygon({{14, 70}, {34, 84}, {46, 74}, {34, 58}, {46, 44}, {37, 22}, {30, 44}, {20, 54}});
    const Figure east = Polygon({{66, 82}, {90, 64}, {84, 50}, {74, 28}, {68, 46}, {59, 56}, {68, 66}});
    p.Part(ball, kBlue);
    // The land is grown before it is cut to the ball, so it can't spill over the edge. The
    // gradient is measured on the ball, and both continents share it.
    p.Mark((west + east).Grown(3) & ball, Ink::Down(ball, Lit(kGreen, 0.6f), kGreen));
    p.Glint(Arc(kMiddle, 33, 110, 150, 4));
  });
}

Sprite Mail() {
  return Icon([](IconPainter& p) {
    p.Part(Rectangle({9, 21}, {91, 79}, 7), Color::Hex(0xffe3a3));
    p.Mark(Stroke({{13, 24}, {50, 56}, {87, 24}}, 3), kWood);
    p.Part(Polygon({{15, 76}, {85, 76}, {50, 47}}).Grown(3), kPaper);
    // The seal sits on the flap's tip, {50, 47}, and must follow it.
    p.Part(Circle({50, 47}, 8), kRed);
  });
}

Sprite Shield() {
  return Icon([](IconPainter& p) {
    // The right circle bounds the left side at 70 - 55 = 15 and the left circle the right side at
    // 85. They meet in the point at the bottom, and the polygon cuts the roof with its peak at 90.
    const Figure shield =
        (Circle({30, 62}, 55) & Circle({70, 62}, 55) & Polygon({{0, 0}, {100, 0}, {100, 72}, {50, 90}, {0, 72}}))
            .Grown(1);
    p.Part(shield, kMetal);
    // The same figure shrunk by 9 leaves an even metal rim.
    p.Part(shield.Grown(-9), kBlue);
    p.Mark(Stroke({{37, 54}, {47, 43}, {64, 64}}, 8), kWhite);
  });
}

Sprite Document() {
  return Icon([](IconPainter& p) {
    p.Part(Polygon({{21, 13}, {79, 13}, {79, 66}, {58, 87}, {21, 87}}).Grown(3), kSnow);
    // The triangle lies along the page's cut corner, from {58, 87} to {79, 66}, and reads as the
    // folded paper. Move both together.
    p.Part(Polygon({{59, 88}, {59, 67}, {80, 67}}).Grown(1), kMetal);
    p.Mark(Stroke({{31, 28}, {69, 28}}, 5.5f).Repeated(3, {0, 13}), kSlate);
    p.Mark(Stroke({{31, 71}, {46, 71}}, 7), kBlue);
  });
}

Sprite Help() {
  return Icon([](IconPainter& p) {
    p.Part(Circle(kMiddle, 41), kBlue);
    // The arc ends at -55 degrees, near {57.5, 52.4}, which is where the stroke takes over. One
    // Part keeps the joint free of an outline.
    p.Part(Arc({50, 63}, 13, -55, 175, 11) + Stroke({{57.5f, 52.5f}, {50, 47}, {50, 43}}, 11) + Circle({50, 26}, 6.5f),
           kSnow);
  });
}

Sprite VideoAd() {
  return Icon([](IconPainter& p) {
    const Figure clapper = Rectangle({11, 63}, {87, 78}, 3);
    const Figure stripes = Polygon({{18, 63}, {29, 63}, {37, 78}, {26, 78}}).Repeated(3, {23, 0});
    // The clapper and its stripes are turned by the same angle about the same corner; a different
    // pivot would slide the stripes off it.
    p.Part(clapper.Turned(11, {11, 63}), kSnow);
    p.Mark(stripes.Turned(11, {11, 63}));
    p.Part(Rectangle({12, 11}, {88, 61}, 7), kOrange);
    p.Part(Polygon({{42, 25}, {63, 37}, {42, 49}}).Grown(2), kSnow);
  });
}

Sprite Store() {
  return Icon([](IconPainter& p) {
    p.Part(Rectangle({16, 11}, {84, 62}, 3), Color::Hex(0xffe3a3));
    p.Part(Rectangle({25, 11}, {43, 42}, 2), kWood);
    p.Part(Rectangle({53, 24}, {76, 42}, 2), Lit(kBlue, 0.5f));
    // The scallops stand 16.5 apart with a radius of 8.4, a little over half the step, so they
    // overlap and leave no gaps.
    const Figure awning =
        Polygon({{9, 62}, {91, 62}, {81, 88}, {19, 88}}) + Circle({17, 60}, 8.4f).Repeated(5, {16.5f, 0});
    // Centred on 33.5, the second scallop; its mirror image falls on 66.5, the fourth. That makes
    // red and white alternate.
    const Figure stripe = Polygon({{25.3f, 62}, {41.7f, 62}, {43.5f, 88}, {31.5f, 88}}) + Circle({33.5f, 60}, 8.4f);
    p.Part(awning, kRed);
    p.Mark(stripe + stripe.Mirrored(50), kSnow);
  });
}

}  // namespace quillory::Icons
