/*
 * Draws the icons for the escape, the cell and the things in it. Each drawing is a list of parts
 * from back to front, so moving a line changes what covers what. Figures are often cut with & to
 * keep shading and patterns inside a shape, or turned and scaled about a common point to stay
 * together. CellPlan picks one of five drawings that share a template.
 */
#include "art/ui/Icons.h"
#include "art/ui/icons/IconPainter.h"

namespace quillory::Icons {

Sprite Hand() {
  return Icon([](IconPainter& p) {
    const Figure fingers = Stroke({{37, 45}, {32, 78}}, 13) + Stroke({{50, 45}, {49, 85}}, 13) +
                           Stroke({{62, 45}, {66, 80}}, 13) + Stroke({{71, 38}, {82, 65}}, 12);
    // Fingers, thumb and palm are one Part, so no outline separates them. The cuff follows and
    // covers the palm's lower edge at 16.
    p.Part(fingers + Stroke({{38, 29}, {15, 48}}, 14) + Rectangle({31, 16}, {77, 56}, 17), Color::Hex(0xffc99a));
    p.Part(Rectangle({35, 8}, {72, 19}, 4), kOrange);
  });
}

Sprite Shovel() {
  return Icon([](IconPainter& p) {
    // All pieces go through the same turn and scale, so the shovel can be drawn upright and still
    // holds together.
    const auto leaning = [](const Figure& figure) { return figure.Turned(-42, kMiddle).Scaled(0.94f, kMiddle); };
    p.Part(leaning(Rectangle({45, 30}, {55, 82})), kWood);
    p.Part(leaning(Polygon({{38, 96}, {62, 96}, {58, 83}, {50, 78}, {42, 83}}).Edge(7)), kRed);
    p.Part(leaning((Ellipse({50, 30}, {21, 33}) & Rectangle({0, -10}, {100, 41})).Grown(2)), kMetal);
    p.Mark(leaning(Stroke({{50, 39}, {50, 20}}, 5)), kSlate);
  });
}

Sprite Rope() {
  return Icon([](IconPainter& p) {
    const Figure ropes = Stroke({{17, 13}, {17, 87}}, 8).Repeated(2, {29, 0});
    p.Part(ropes, Color::Hex(0xffdf9a));
    // Twelve slanted strokes, 7 apart, run across both ropes and the gap; & keeps just what lies
    // on the ropes, as their twist.
    p.Mark(ropes & Stroke({{10, 2}, {55, 26}}, 2).Repeated(12, {0, 7}), kEarth);
    p.Part(Rectangle({9, 20}, {54, 30}, 4).Repeated(3, {0, 25}), kWood);
    // Scaled and moved, the arrow starts at about x = 55, clear of the rungs that end at 54.
    p.Part(ArrowFigure().Scaled(0.56f, kMiddle).At({24, 4}), kGreen);
  });
}

Sprite Bed() {
  return Icon([](IconPainter& p) {
    p.Part(Rectangle({8, 13}, {19, 68}, 5) + Rectangle({82, 13}, {92, 50}, 5) + Rectangle({10, 22}, {90, 34}), kWood);
    p.Part(Rectangle({21, 36}, {45, 56}, 8), kSnow);
    // The blanket starts at 41 and the pillow ends at 45, so it must come later to lie over the
    // pillow's edge.
    p.Part(Rectangle({41, 31}, {81, 55}, 7), kBlue);
    p.Part(Stroke({{54, 88}, {72, 88}, {54, 69}, {72, 69}}, 6.5f), kYellow);
  });
}

Sprite GuardCap() {
  return Icon([](IconPainter& p) {
    const Color cloth = Color::Hex(0x3f68d0);
    p.Part(Ellipse({50, 34}, {35, 18}), Color::Hex(0x4a5080));
    p.Part(Rectangle({18, 35}, {82, 55}, 4), kYellow);
    // The crown, grown by 6, reaches down to 46 and overlaps the band's top at 55, which is why
    // the band is painted first.
    p.Part(Polygon({{22, 52}, {78, 52}, {86, 66}, {50, 80}, {14, 66}}).Grown(6), cloth);
    p.Part(Star({50, 63}, 12, 6).Grown(1.5f), kYellow);
    p.Glint(Stroke({{30, 28}, {42, 24}}, 3));
  });
}

Sprite LunchTray() {
  return Icon([](IconPainter& p) {
    p.Part(Rectangle({8, 14}, {92, 50}, 10), kMetal);
    p.Part(Stroke({{44, 58}, {55, 78}}, 7) + Circle({51, 83}, 5.5f) + Circle({61, 78}, 5.5f), kSnow);
    // The meat goes over the bone's lower end, and the thick stroke tapers it towards the bone.
    p.Part(Circle({31, 43}, 18) + Stroke({{35, 46}, {43, 59}}, 19), Color::Hex(0xe07f30));
    p.Glint(Arc({31, 43}, 11, 110, 170, 3.5f));
    p.Part(Ellipse({77, 56}, {7, 4}).Turned(35, {77, 56}), kGreen);
    p.Part(Circle({67, 39}, 13) + Circle({74, 39}, 13), kRed);
  });
}

Sprite Carpet() {
  return Icon([](IconPainter& p) {
    // The fringe runs on to 30 beneath the carpet, which starts at 19, so just its left ends show.
    p.Part(Stroke({{9, 26}, {30, 26}}, 4).Repeated(5, {0, 11}), kPaper);
    p.Part(Rectangle({19, 21}, {82, 75}, 3), kRed);
    p.Mark(Rectangle({26, 30}, {80, 68}).Edge(3), kGold);
    p.Mark(Star({49, 49}, 15, 9, 4), kGold);
    // The roll covers the flat carpet's right edge; the gold circle and the arc on it are the
    // roll's end, seen from the front.
    p.Part(Rectangle({70, 22}, {92, 84}, 10), Shadowed(kRed, 0.2f));
    p.Part(Circle({81, 28}, 11), kGold);
    p.Mark(Arc({81, 28}, 4.5f, -90, 180, 3));
  });
}

Sprite Toilet() {
  return Icon([](IconPainter& p) {
    p.Part(Rectangle({15, 44}, {43, 84}, 5), kSnow);
    p.Part(Rectangle({11, 80}, {47, 90}, 4), kMetal);
    // The rectangle keeps the ellipse below 46 as the bowl, joined to the foot in one outline. The
    // seat, from 45 up, hides the flat cut.
    p.Part(Polygon({{35, 12}, {70, 12}, {62, 32}, {38, 32}}).Grown(2) +
               (Ellipse({52, 48}, {35, 26}) & Rectangle({0, 0}, {100, 46})),
           kSnow);
    p.Part(Rectangle({34, 45}, {91, 56}, 5), kBlue);
    p.Mark(Stroke({{23, 70}, {31, 70}}, 5), kSlate);
  });
}

Sprite Dirt() {
  return Icon([](IconPainter& p) {
    const Figure heap =
        Polygon({{12, 20}, {24, 40}, {33, 47}, {43, 68}, {54, 70}, {66, 50}, {76, 42}, {88, 20}}).Grown(4);
    p.Part(heap, Color::Hex(0xc07f42));
    // The shaded side is drawn roughly, far past the heap, and cut to the heap less 2 units, which
    // leaves the outline and a thin edge untouched.
    p.Mark(heap.Grown(-2) & Polygon({{56, 76}, {52, 52}, {60, 38}, {54, 10}, {100, 10}}), kEarth.Shaded(0.85f));
    p.Mark(Circle({44, 55}, 2.5f) + Circle({38, 40}, 3) + Circle({50, 29}, 2.5f) + Circle({65, 41}, 2.5f),
           Shadowed(kEarth, 0.7f));
    const Figure stone = Polygon({{62, 14}, {84, 14}, {82, 26}, {70, 31}, {62, 24}}).Grown(1.5f);
    p.Part(stone, kMetal);
    // The second stone is the first one mirrored to 16 to 38, then shrunk towards {24, 12}, near
    // the ground, to about 19 to 33. It stays on the heap's base instead of floating.
    p.Part(stone.Mirrored(50).Scaled(0.65f, {24, 12}), kMetal);
    p.Part(Rectangle({74, 66}, {85, 77}, 3).Turned(25, {80, 72}) + Rectangle({17, 60}, {25, 68}, 2), kEarth);
  });
}

Sprite Depth() {
  return Icon([](IconPainter& p) {
    const Figure ground = Rectangle({10, 10}, {90, 72}, 10);
    p.Part(ground, kEarth);
    // Both bands are cut to the ground so that they follow its rounded corners; between 31 and 56
    // the ground's own colour is the middle layer.
    p.Mark(ground & Rectangle({0, 0}, {100, 31}), Shadowed(kEarth, 0.55f));
    p.Mark(ground & Rectangle({0, 56}, {100, 100}), Color::Hex(0xe8b06a));
    // The arrow starts above the surface at 72 and its tip, 50 - 35 * 0.85 + 8 = 28, reaches the
    // darkest layer.
    p.Part(ArrowFigure().Turned(180, kMiddle).Scaled(0.85f, kMiddle).At({0, 8}), kYellow);
  });
}

Sprite Door() {
  return Icon([](IconPainter& p) {
    p.Part(Rectangle({19, 9}, {81, 91}, 8), kSlate);
    p.Part(Rectangle({31, 52}, {69, 80}, 3), Color::Hex(0xffe679));
    p.Mark(Stroke({{43, 52}, {43, 80}}, 4.5f).Repeated(2, {14, 0}));
    p.Part(Circle({68, 36}, 6), kGold);
    p.Mark(Stroke({{29, 21}, {52, 21}}, 3.5f).Repeated(2, {0, 9}), Shadowed(kSlate, 0.7f));
  });
}

namespace {

// The size is a template parameter because Icon's lambda can't capture it, and because each size
// then has its own lambda type and so its own stored sprite.
template <int kSize>
Sprite CellPlanOf() {
  return Icon([](IconPainter& p) {
    constexpr float kStep = 13;
    // The back wall moves by 13 for each size: 36 for 1, 62 for 3 and 88 for 5. The outer wall
    // adds 5, so size 5 ends at 93, the limit; a sixth step would not fit.
    constexpr float kBack = 36 + kStep * (kSize - 1);
    p.Part(Rectangle({24, 8}, {76, kBack + 5}, 4), kSlate);
    p.Part(Rectangle({30, 13}, {70, kBack}, 2), kSnow);
    // Yellow marks the strip gained over the size before. Size 1 has none: its strip would start
    // at 23, across the bed.
    if constexpr (kSize > 1) p.Part(Rectangle({30, kBack - kStep}, {70, kBack}, 2), kYellow);
    p.Mark(Rectangle({33, 16}, {43, 34}, 2), Shadowed(kWood, 0.9f));
    p.Mark(Stroke({{34, 10}, {66, 10}}, 3.5f), Shadowed(kSlate, 0.6f));
  });
}

}  // namespace

Sprite CellPlan(int size) {
  switch (size) {
    case 1:
      return CellPlanOf<1>();
    case 2:
      return CellPlanOf<2>();
    case 3:
      return CellPlanOf<3>();
    case 4:
      return CellPlanOf<4>();
    // Whatever isn't 1 to 4 gets the largest plan, so 0 and negative sizes do as well.
    default:
      return CellPlanOf<5>();
  }
}

}  // namespace quillory::Icons
