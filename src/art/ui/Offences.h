#pragma once

#include "engine/ui/Sprite.h"

/// What the guard can catch the player at, drawn from the game's own models. Each call paints a new picture.
namespace quillory::Offences {

/// The carpet rolled back from the hole.
Sprite OpenCarpet();
/// A heap of dug earth on the floor.
Sprite DirtLeftOut();
/// A fist round the handle of a pickaxe.
Sprite ToolInHand();
/// A cell with its door open and nobody in the bunk.
Sprite EmptyCell();

}  // namespace quillory::Offences
