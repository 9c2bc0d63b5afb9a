#pragma once

#include "core/registry/ReferenceManager.h"

namespace quillory {

class CutsceneManager;

/// What a new player sees first: a camera of its own glides from high over the cell block's corridor, along the cells
/// and past the guard, in through the open cell door to the player's eyes, between letterbox bars, with the game's name
/// and a line of caption, to the clank of the block's doors unbolting. Builds it under the cutscene's `cutsceneObj`,
/// makes the cutscene last as long, and hides the money bar meanwhile.
void BuildIntroShot(CutsceneManager& cutscene, const ReferenceManager& registry);

}  // namespace quillory
