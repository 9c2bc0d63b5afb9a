/*
 * Supplies the interface's role colours, its tints and shades, and its two text styles, Heading
 * being Body with tighter lines, an outline and a shadow.
 */
#include "art/ui/Theme.h"

#include <array>

#include "art/ui/Icons.h"

namespace quillory::Theme {

Color ColorOf(Role role) {
  // Listed in the order of Role, from Neutral's blue to Quiet's slate: a role without an entry
  // here makes at() throw.
  constexpr std::array kColors{kBlue, kGreen, kRed, kGold, kPurple, kSlate};
  return kColors.at(static_cast<size_t>(role));
}

Color Lit(Color color, float amount) {
  // A channel of 0.5 heads for 1 - 0.25 * 0.55 = 0.86. The arithmetic touches alpha too, so the
  // colour's own is put back.
  const Color missing = kWhite - color;
  return Lerp(color, kWhite - missing * missing * 0.55f, amount).WithAlpha(color.a);
}

Color Shadowed(Color color, float amount) { return Lerp(color, color * color * Color{0.68f, 0.55f, 0.78f}, amount); }

TextStyle Body(float size) {
  TextStyle style;
  style.size = size;
  style.minSize = size * 0.6f;
  style.sprites = {Icons::Tissue(), Icons::Cash()};
  return style;
}

TextStyle Heading(float size) {
  TextStyle style = Body(size);
  style.lineSpacing = 0.92f;
  style.outlineWidth = 0.095f;
  style.outlineColor = style.shadowColor = kOutline;
  style.shadowOffset = {0, -0.07f};
  return style;
}

}  // namespace quillory::Theme
