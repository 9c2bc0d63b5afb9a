#pragma once

#include "art/kit/Shape.h"

// What lies just under the floor.
namespace quillory::Finds {

Shape BottleCap();
Shape Bone();

}  // namespace quillory::Finds
