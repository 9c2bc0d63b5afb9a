#pragma once

#include "art/paint/Painter.h"
#include "art/ui/Theme.h"

namespace quillory::Icons {

using namespace Theme;

inline constexpr Vec2 kMiddle{50, 50};
inline constexpr Color kSnow = Color::Hex(0xf6f9ff);
inline constexpr Color kMetal = Color::Hex(0xb9c8e2);
inline constexpr Color kYellow = Color::Hex(0xffd52e);
inline constexpr Color kWood = Color::Hex(0xd98e45);
inline constexpr Color kEarth = Color::Hex(0xa8673a);

/// Paints in the icons' style on a square of 100 units. Keep within 7 to 93, which leaves room for the outline.
class IconPainter {
 public:
  /// An icon is 192 pixels square; a larger picture wants more.
  static Sprite Make(void (*draw)(IconPainter&), float pixelsPerUnit = 1.92f);

  /// Outlined, lit from above and shaded below.
  void Part(const Figure& figure, Color color);
  /// Flat, on top of a part.
  void Mark(const Figure& figure, const Ink& ink = kOutline);
  void Glint(const Figure& figure) { Mark(figure, kWhite.WithAlpha(0.7f)); }

 private:
  IconPainter(Painter& target, bool silhouette) : painter(target), isSilhouette(silhouette) {}

  Painter& painter;
  bool isSilhouette;  ///< The first of two passes: one thick line round the whole.
};

/// Made once for each lambda.
template <class Draw>
Sprite Icon(Draw draw) {
  static const Sprite sprite = IconPainter::Make(draw);
  return sprite;
}

/// Points up from the middle.
Figure ArrowFigure();

}  // namespace quillory::Icons
