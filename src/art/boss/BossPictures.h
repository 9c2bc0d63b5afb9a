#pragma once

#include "engine/ui/Sprite.h"

// Pictures for the cards that introduce the boss. Each call paints a new one: keep it.
namespace quillory::BossPictures {

/// His head and shoulders, turned a little towards the left.
Sprite Bust();

}  // namespace quillory::BossPictures
