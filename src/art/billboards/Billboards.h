#pragma once

#include <string>

#include "art/Palette.h"
#include "art/kit/Shape.h"
#include "engine/ui/Sprite.h"

namespace quillory {

/// What one poster of the game's own says, and in which colours.
struct PosterLook {
  std::string headline;  ///< Two or three short words.
  std::string tagline;
  Sprite icon;
  Color background = Palette::kNavy;
  Color glow = Palette::kBlue;  ///< The burst behind the picture.
  Color ribbon = Palette::kYellow;
  Color ink = Palette::kPorcelain;
};

/// A steel frame with two lamps over it and a grey panel of `size` at z = -0.06 for a picture; its back is at z = 0.
Shape BillboardFrame(Vec2 size);
/// A poster that fills the frame's picture, facing -z from z = 0.
Shape HousePoster(const PosterLook& look, Vec2 size);

}  // namespace quillory
