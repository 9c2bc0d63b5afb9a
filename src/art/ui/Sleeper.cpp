/*
 * Paints a sleeping man in layers, so that his head and blanket can move apart from the bed. Bed,
 * Head and Blanket draw in one coordinate space of kSize and thus fit when stacked without
 * offsets; a figure moved in one layer has to be checked against the others. Picture makes each
 * sprite on the first call, and Part gives the figures their common outline and shading.
 */
#include "art/ui/Sleeper.h"

#include "art/paint/Painter.h"
#include "art/ui/Theme.h"

namespace quillory::Sleeper {
namespace {

using namespace Theme;

constexpr Color kLinen = Color::Hex(0xf6f9ff);
constexpr Color kSkin = Color::Hex(0xffc9a0);
constexpr Color kMoonlight = Color::Hex(0xffe679);

/// Made once for each lambda.
template <class Paint>
Sprite Picture(Vec2 size, Paint paint) {
  // One sprite for each type of `paint`, so every caller needs a lambda of its own. Later calls
  // ignore both arguments.
  static const Sprite sprite{PaintedTexture(size, 2, paint), {}, 2};
  return sprite;
}

void Part(Painter& p, const Figure& figure, Color color) {
  // The outline and flat colour go down first; the shaded and lit rims then lie on top of them.
  p.Outlined(figure, color, kOutline, 4.5f);
  p.Rim(figure, {0, -7}, Shadowed(color, 0.4f));
  p.Rim(figure, {0, 4}, Lit(color, 0.5f));
}

void PaintBed(Painter& p) {
  const Color steel = Color::Hex(0x5f8be0);
  p.Blur(Ellipse({220, 22}, {200, 9}), kBlack.WithAlpha(0.45f), 12);
  Part(p, Rectangle({30, 54}, {410, 76}, 6), steel);
  Part(p, Rectangle({38, 74}, {402, 108}, 15), kLinen);
  Part(p, Rectangle({20, 20}, {42, 180}, 8) + Circle({31, 184}, 16), steel);
  Part(p, Rectangle({398, 20}, {420, 134}, 8) + Circle({409, 138}, 16), steel);
  Part(p, Rectangle({46, 100}, {156, 142}, 20).Turned(-9, {100, 120}), kLinen);
  // The feet are part of the bed's layer, so the blanket, whose body ends at x = 362, overlaps the
  // first of them.
  Part(p, Ellipse({356, 134}, {13, 28}).Turned(8, {356, 134}), kSkin);
  Part(p, Ellipse({376, 131}, {13, 28}).Turned(-14, {376, 131}), kSkin);
}

void PaintHead(Painter& p) {
  const Figure face = Circle({114, 158}, 42);
  Part(p, face, kSkin);
  // The face grown by 4 and cut by a tilted box, so the cap follows the skull. The box turns by 24
  // degrees about the face's centre, as do the band, cheeks, eyes and mouth below; change the
  // angle in all of them together.
  const Figure cap = face.Grown(4) & Rectangle({50, 176}, {180, 230}).Turned(24, {114, 158});
  Part(p, cap + Polygon({{96, 199}, {58, 204}, {74, 166}}).Grown(4), kLinen);
  p.Fill(cap & Rectangle({50, 184}, {180, 191}).Turned(24, {114, 158}), kSlate);
  Part(p, Circle({56, 207}, 10), kOrange);
  // An arc from 205 to 335 degrees is the lower part of a circle, which reads as a closed lid. The
  // moon's eye and mouth are made the same way.
  const Figure eyes = Arc({98, 163}, 8, 205, 335, 4).Repeated(2, {32, 0});
  const Figure cheeks = Ellipse({90, 144}, {8, 5}).Repeated(2, {48, 0});
  p.Fill(cheeks.Turned(24, {114, 158}), kRed.WithAlpha(0.35f));
  p.Fill((eyes + Ellipse({114, 137}, {6, 7})).Turned(24, {114, 158}), kOutline);
}

void PaintBlanket(Painter& p) {
  const Figure body = Rectangle({152, 64}, {362, 138}, 20) + Ellipse({226, 124}, {70, 46});
  Part(p, body, kOrange);
  // Four stripes, starting at x 206, 244, 282 and 320. Cutting them with the body makes them end
  // at its curved top.
  p.Fill(body & Rectangle({206, 60}, {220, 180}).Repeated(4, {38, 0}), kLinen.WithAlpha(0.4f));
  Part(p, Rectangle({146, 62}, {182, 160}, 16).Turned(-5, {164, 110}), kLinen);
}

void PaintMoon(Painter& p) {
  p.Blur(Circle({90, 96}, 48), kMoonlight.WithAlpha(0.3f), 70);
  // The second circle is cut out of the first, up and to the right, which leaves a crescent open
  // on that side.
  Part(p, Circle({100, 100}, 58) - Circle({130, 120}, 48), kMoonlight);
  p.Fill(Arc({68, 96}, 7, 205, 335, 3.5f) + Arc({88, 76}, 11, 210, 300, 3.5f), kOutline);
}

}  // namespace

Sprite Bed() {
  return Picture(kSize, [](Painter& p) { PaintBed(p); });
}

Sprite Head() {
  return Picture(kSize, [](Painter& p) { PaintHead(p); });
}

Sprite Blanket() {
  return Picture(kSize, [](Painter& p) { PaintBlanket(p); });
}

Sprite Moon() {
  return Picture(Vec2(200), [](Painter& p) { PaintMoon(p); });
}

}  // namespace quillory::Sleeper
