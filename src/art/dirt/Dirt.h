#pragma once

#include "art/kit/Shape.h"

// Earth that has been dug out. Both stand on y = 0 about the origin.

namespace quillory {

/// A heap with clods and stones in it, and crumbs round its foot: 0.8 m across and half as high.
Shape DirtPile();
/// A handful, 0.2 m across.
Shape DirtLump();

}  // namespace quillory
