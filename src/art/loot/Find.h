#pragma once

#include "art/kit/Shape.h"
#include "engine/ui/Sprite.h"

// A find is centred on the origin and has one material. It stands upright with its best side towards -z; a long one
// lies along x.
namespace quillory {

/// Makes a find of a shape modelled at any scale: `metres` along its longest side.
Shape AsFind(const Shape& shape, float metres);

/// The picture of a find. Keep it: every call makes a new one.
Sprite FindPortrait(const Model& find);

}  // namespace quillory
