#pragma once

#include <string>

#include "art/Palette.h"
#include "art/kit/Shape.h"

namespace quillory {

/// A riveted enamel plate with a border, for notices and cell numbers. Its back is at z = 0.
Shape Sign(const std::string& text, Vec2 size, Color plate = Palette::kNavy, Color ink = Palette::kPorcelain);
/// Slanted yellow and black stripes, flat and facing -z.
Shape HazardStripes(Vec2 size);

}  // namespace quillory
