#pragma once

#include "engine/tween/Tween.h"

namespace quillory {

/// Draws back a little, overshoots a little and settles, as a card slid across the felt does: 0 at 0, 1 at 1.
float InOutBack(float time);

/// These move and scale along InOutBack, reading their start when they begin, so that they can be steps of a sequence.
Tween MoveInOutBack(const Object& owner, Transform& target, Vec3 to, float seconds);
Tween LocalMoveInOutBack(const Object& owner, Transform& target, Vec3 to, float seconds);
Tween ScaleInOutBack(const Object& owner, Transform& target, float to, float seconds);

}  // namespace quillory
