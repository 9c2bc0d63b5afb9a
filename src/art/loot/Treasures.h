#pragma once

#include "art/kit/Shape.h"

// What waits at the very bottom.
namespace quillory::Finds {

Shape Amethyst();
Shape Pearl();
Shape Emerald();
Shape RubyRing();
Shape GoldBar();
Shape MagicLamp();
Shape Goblet();
Shape GoldenMask();
Shape Diamond();
Shape Crown();

}  // namespace quillory::Finds
