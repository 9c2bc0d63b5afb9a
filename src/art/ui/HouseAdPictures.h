#pragma once

#include "engine/ui/Sprite.h"

/// The pictures of the house ads, in the icons' style but made to be shown large.
namespace quillory::HouseAdPictures {

Sprite GoldenShovel();
/// A rope over the prison wall under a full moon.
Sprite Getaway();
Sprite TissueCrate();

}  // namespace quillory::HouseAdPictures
