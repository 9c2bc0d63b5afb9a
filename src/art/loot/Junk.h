#pragma once

#include "art/kit/Shape.h"

// What lies just under the floor.
namespace quillory::Finds {

Shape BottleCap();
Shape Bone();
Shape RustyCan();
Shape Boot();
Shape OldSpoon();
Shape Dentures();
Shape FishBones();
Shape AppleCore();
Shape Sock();
Shape RubberDuck();

}  // namespace quillory::Finds
