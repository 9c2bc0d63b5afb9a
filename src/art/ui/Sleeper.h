#pragma once

#include "engine/ui/Sprite.h"

/// An inmate asleep, seen from the side, in layers of one size that lie on each other in this order.
namespace quillory::Sleeper {

inline constexpr Vec2 kSize{440, 240};      ///< Canvas units, like the next two.
inline constexpr Vec2 kNeck{140, 126};      ///< What the head nods about.
inline constexpr float kMattressTop = 100;  ///< What the blanket rises from.

Sprite Bed();
Sprite Head();
Sprite Blanket();
/// Hangs over him; square.
Sprite Moon();

}  // namespace quillory::Sleeper
