#pragma once

#include "art/kit/Shape.h"

namespace quillory {

/// A fried egg, sausages, toast and beans, to lie on a plate that is 0.28 m across inside.
Shape Breakfast();

}  // namespace quillory
