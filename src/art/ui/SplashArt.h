#pragma once

#include "engine/ui/Sprite.h"

namespace quillory::SplashArt {

/// Units of the backdrop: wide enough for 21:9, as tall as the screen.
inline constexpr Vec2 kBackdropSize{1800, 760};

/// The title screen's picture: the prison's brick wall under a night sky and a searchlight, a tunnel mouth broken
/// through its foot beside a pile of earth, and a shovel leaning on the wall. The middle 960 units hold the story.
Sprite Backdrop();

}  // namespace quillory::SplashArt
