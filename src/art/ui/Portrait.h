#pragma once

#include "engine/render/Model.h"
#include "engine/ui/Sprite.h"

namespace quillory {

/// A square picture of `model` in the style of the icons, painted when it is first drawn. Keep it: every call makes a
/// new one. The model is seen from its -z side after it is turned by `yaw`, tipped towards the viewer by `pitch` and
/// leant to the left by `roll`, in degrees.
Sprite Portrait(Model model, float yaw = 32, float pitch = 24, float roll = 0);

}  // namespace quillory
