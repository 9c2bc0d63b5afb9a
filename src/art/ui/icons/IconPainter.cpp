/*
 * Paints a drawing twice over the same target: first its parts as one swollen dark shape, then the
 * parts and marks in colour.
 */
#include "art/ui/icons/IconPainter.h"

namespace quillory::Icons {

Sprite IconPainter::Make(void (*draw)(IconPainter&), float pixelsPerUnit) {
  const auto paint = [draw](Painter& target) {
    // The silhouette must come first, or it would cover the colours.
    for (const bool silhouette : {true, false}) {
      IconPainter pass(target, silhouette);
      draw(pass);
    }
  };
  return {PaintedTexture({100, 100}, pixelsPerUnit, paint), {}};
}

void IconPainter::Part(const Figure& figure, Color color) {
  // Grown by 5 and lowered by 0.8, it reaches 5.8 below a part, within the margin of 7.
  if (isSilhouette) return painter.Fill(figure.Grown(5).At({0, -0.8f}), kOutline);
  painter.Outlined(figure, Ink::Down(figure, Lit(color, 0.3f), Shadowed(color, 0.08f)), kOutline, 2.8f);
  painter.Rim(figure, {1.5f, -4}, Shadowed(color, 0.42f));
  painter.Rim(figure, {-0.8f, 2.2f}, Lit(color, 0.9f));
}

void IconPainter::Mark(const Figure& figure, const Ink& ink) {
  if (!isSilhouette) painter.Fill(figure, ink);
}

Figure ArrowFigure() {
  return Polygon({{50, 85}, {19, 50}, {39, 50}, {39, 16}, {61, 16}, {61, 50}, {81, 50}}).Grown(3);
}

}  // namespace quillory::Icons
