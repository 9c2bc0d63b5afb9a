#pragma once

#include "art/kit/Shape.h"

// What lies just under the floor.
namespace quillory::Finds {

Shape BottleCap();
Shape Bone();
Shape RustyCan();
Shape Boot();
Shape BentSpoon();
Shape Dentures();
Shape FishBones();
Shape AppleCore();
Shape Sock();
Shape RubberDuck();

}  // namespace quillory::Finds
