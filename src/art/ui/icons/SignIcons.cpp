/*
 * Builds signs of a single part, all in kSnow, from a few figures: each function hands Icon a
 * lambda that paints one. Opposite signs are turned or mirrored copies, so a change to Dash,
 * TurningArrow or ArrowFigure shows in several icons at once.
 */
#include "art/ui/Icons.h"
#include "art/ui/icons/IconPainter.h"

namespace quillory::Icons {
namespace {

// Its middle is ((15 + 85) / 2, (39 + 61) / 2) = (50, 50), so that copies turned about that point
// stay centred.
Figure Dash() { return Rectangle({15, 39}, {85, 61}, 8); }

Figure TurningArrow() { return Arc({52, 47}, 28, -130, 115, 17) + Polygon({{14, 65}, {43, 88}, {47, 54}}).Grown(2); }

}  // namespace

Sprite Close() {
  return Icon([](IconPainter& p) { p.Part(Dash().Turned(45, kMiddle) + Dash().Turned(-45, kMiddle), kSnow); });
}

Sprite Tick() {
  return Icon([](IconPainter& p) { p.Part(Stroke({{20, 50}, {41, 28}, {80, 73}}, 22), kSnow); });
}

Sprite Plus() {
  return Icon([](IconPainter& p) { p.Part(Dash() + Dash().Turned(90, kMiddle), kSnow); });
}

Sprite Minus() {
  return Icon([](IconPainter& p) { p.Part(Dash(), kSnow); });
}

Sprite ArrowUp() {
  return Icon([](IconPainter& p) { p.Part(ArrowFigure(), kSnow); });
}

Sprite ArrowDown() {
  return Icon([](IconPainter& p) { p.Part(ArrowFigure().Turned(180, kMiddle), kSnow); });
}

// Positive angles turn counterclockwise: the upward arrow points left after 90 and right after
// -90.
Sprite ArrowLeft() {
  return Icon([](IconPainter& p) { p.Part(ArrowFigure().Turned(90, kMiddle), kSnow); });
}

Sprite ArrowRight() {
  return Icon([](IconPainter& p) { p.Part(ArrowFigure().Turned(-90, kMiddle), kSnow); });
}

Sprite RotateLeft() {
  return Icon([](IconPainter& p) { p.Part(TurningArrow(), kSnow); });
}

Sprite RotateRight() {
  return Icon([](IconPainter& p) { p.Part(TurningArrow().Mirrored(50), kSnow); });
}

}  // namespace quillory::Icons
