/*
 * Paints the icons layer by layer, on a canvas of about 100 units a side with y pointing up. In
 * each function the calls run from back to front, so their order decides what covers what. Figures
 * are joined with +, cut with - and clipped with & before they are handed over as parts, marks or
 * glints.
 */
#include "art/ui/Icons.h"
#include "art/ui/icons/IconPainter.h"

namespace quillory::Icons {

Sprite Tissue() {
  return Icon([](IconPainter& p) {
    p.Part(Polygon({{50, 66}, {86, 66}, {91, 13}, {82, 18}, {74, 11}, {65, 17}, {56, 12}}), Color::Hex(0xe3ecfb));
    p.Part(Rectangle({11, 32}, {73, 72}) + Ellipse({42, 32}, {31, 14}), kSnow);
    // Clipped to the sides of the box and to y 46 and below, the ring round y 50 keeps just its
    // lower curve, which reads as a band across the front.
    p.Mark(Ellipse({42, 50}, {40, 17}).Edge(4) & Rectangle({11, 20}, {73, 46}), Color::Hex(0xff9cc6));
    p.Part(Ellipse({42, 73}, {31, 16}), kWhite);
    p.Part(Ellipse({42, 74}, {10, 4.5f}), kEarth);
  });
}

Sprite Cash() {
  return Icon([](IconPainter& p) {
    const Figure note = Rectangle({11, 32}, {89, 74}, 5);
    p.Part(note.Turned(6, kMiddle).At({0, -13}), Shadowed(kGreen, 0.35f));
    p.Part(note.Turned(14, kMiddle).At({1, 2}), kGreen);
    // Gives marks laid out on the unturned note the same turn and shift as the front note above;
    // change the two together.
    const auto onNote = [](const Figure& figure) { return figure.Turned(14, kMiddle).At({1, 2}); };
    p.Mark(onNote(Circle({50, 54}, 17) + Circle({22, 54}, 4).Repeated(2, {56, 0})), Color::Hex(0xdcffb8));
    // One half of the S: turned by 180 degrees about (50, 54) it gives the other half, round y
    // 49.5.
    const Figure bend = Arc({50, 58.5f}, 4.5f, 20, 270, 3.6f);
    p.Mark(onNote(bend + bend.Turned(180, {50, 54}) + Stroke({{50, 41.5f}, {50, 66.5f}}, 2.4f)),
           Shadowed(kGreen, 0.9f));
  });
}

Sprite Energy() {
  return Icon([](IconPainter& p) {
    p.Part(Polygon({{42, 89}, {71, 89}, {57, 61}, {79, 61}, {35, 10}, {44, 44}, {22, 44}}).Grown(2), kYellow);
    p.Glint(Stroke({{46, 82}, {37, 62}}, 4));
  });
}

Sprite Backpack() {
  return Icon([](IconPainter& p) {
    p.Part(Arc({50, 78}, 11, 0, 180, 6), kEarth);
    p.Part(Rectangle({8, 18}, {92, 50}, 8), Shadowed(kOrange, 0.4f));
    p.Part(Rectangle({19, 10}, {81, 80}, 17), kOrange);
    p.Part(Rectangle({31, 18}, {69, 39}, 6), kGold);
    p.Part(Rectangle({19, 52}, {81, 80}, 13), Color::Hex(0xe0632a));
    // Straddles the lower edge of the flap at y 52, so it has to come after the flap.
    p.Part(Rectangle({44, 46}, {56, 61}, 3), kYellow);
  });
}

Sprite GoldStar() {
  return Icon([](IconPainter& p) {
    p.Part(Star({50, 47}, 39, 19).Grown(5), kYellow);
    p.Glint(Stroke({{48, 74}, {42, 60}, {28, 58}}, 4));
  });
}

Sprite Lock() {
  return Icon([](IconPainter& p) {
    // The body, painted next, covers this ring from y 30 to 58 and leaves its upper part as the
    // shackle.
    p.Part(Rectangle({31, 30}, {69, 86}, 19).Edge(11), kMetal);
    p.Part(Rectangle({16, 10}, {84, 58}, 11), kGold);
    p.Mark(Circle({50, 39}, 7.5f) + Stroke({{50, 38}, {50, 24}}, 7));
  });
}

Sprite DoorKey() {
  return Icon([](IconPainter& p) {
    const Figure blade = Rectangle({35, 44}, {98, 56}, 4) + Rectangle({70, 31}, {79, 50}, 2).Repeated(2, {16, 0});
    // The operators run from left to right, so the hole is cut last. It ends at x 30, short of the
    // blade, which starts at 35.
    p.Part((blade + Circle({24, 50}, 23) - Circle({21, 50}, 9)).Turned(-42, kMiddle), kGold);
  });
}

Sprite Warning() {
  return Icon([](IconPainter& p) {
    p.Part(Polygon({{16, 21}, {84, 21}, {50, 81}}).Grown(8), kYellow);
    p.Mark(Stroke({{50, 66}, {50, 45}}, 10) + Circle({50, 29}, 6));
  });
}

Sprite Speech() {
  return Icon([](IconPainter& p) {
    p.Part(Rectangle({9, 30}, {91, 87}, 22) + Polygon({{28, 34}, {50, 34}, {23, 12}}).Grown(1), kSnow);
    p.Mark(Circle({30, 59}, 6.5f).Repeated(3, {20, 0}), kBlue);
  });
}

}  // namespace quillory::Icons
