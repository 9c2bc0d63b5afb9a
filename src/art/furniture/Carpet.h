#pragma once

#include "art/Palette.h"
#include "art/kit/Shape.h"

namespace quillory {

inline constexpr Vec2 kCarpetSize{2.2f, 2.3f};  ///< Metres along x and z, without the fringe.

struct CarpetColors {
  Color field = Palette::kRed.Shaded(0.85f);
  Color border = Palette::kNavy;
  Color accent = Palette::kGold;
  Color light = Palette::kCream;
};

/// A woven rug with a medallion. Every call makes a texture of its own.
MaterialPtr CarpetWeave(const CarpetColors& colors = {});
/// Lies on y = 0, centred on the origin. `rolled`, 0 to 1, is how much of it is rolled up, from -z towards +z.
Shape Carpet(const MaterialPtr& weave, float rolled = 0);

}  // namespace quillory
