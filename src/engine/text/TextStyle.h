#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/ui/Sprite.h"

namespace quillory {

enum class TextAlign { Left, Center, Right };
enum class TextAnchor { Top, Middle, Bottom };

/// How a text is set in its box. An em is the text's size, so outline and shadow shrink along with it.
struct TextStyle {
  float size = 32;    ///< Canvas units, or pixels of a bitmap. Capitals are about two thirds of it tall.
  float minSize = 0;  ///< Above 0, a text too large for its box shrinks, but no further than this.
  TextAlign align = TextAlign::Center;
  TextAnchor anchor = TextAnchor::Middle;
  bool wraps = true;
  bool isLiteral = false;  ///< Tags show as they are typed: for whatever the player wrote.
  float lineSpacing = 1;   ///< Times the usual distance between lines.
  float outlineWidth = 0;  ///< Ems; 0.08 is bold, and anything above 0.16 counts as 0.16.
  Color outlineColor = kBlack;
  Vec2 shadowOffset{0, 0};      ///< Ems, y up; (0, -0.07) drops it. No shadow at zero.
  Color shadowColor = kBlack;   ///< A translucent one is darker where two letters touch.
  std::vector<Sprite> sprites;  ///< What `<sprite=N>` shows.

  bool operator==(const TextStyle&) const = default;
};

}  // namespace quillory
