#pragma once

#include <string>

#include "engine/render/Bitmap.h"

namespace quillory {

/// The bytes of a PNG file.
std::string EncodePng(const Bitmap& bitmap);

}  // namespace quillory
