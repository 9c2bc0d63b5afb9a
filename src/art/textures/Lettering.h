#pragma once

#include <string>

#include "art/kit/Shape.h"

namespace quillory {

/// White words that fill a box of `size` metres, centred and facing -z: paint them and lay them just before a surface.
/// The words of a whole scene share a sheet or two, and so a draw call or two.
Shape Lettering(const std::string& text, Vec2 size);

}  // namespace quillory
