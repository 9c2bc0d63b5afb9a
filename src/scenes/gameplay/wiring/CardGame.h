#pragma once

#include "scenes/gameplay/rooms/hall/HallTables.h"

namespace quillory {

class Camera;
class Hi_LowCardManager;
class MiniGameUIManager;

/// High-low on the cards' table: a deck of twelve of a suit from the ace down, shuffled in a ring and dealt to the
/// player and a card sharp on the stool across the table, who cheers the tricks that he takes and sulks at the others;
/// a camera looks down over the player's hand. The set stays hidden until the game starts.
Hi_LowCardManager& BuildCardGame(SceneObject& parent, const GameTableSpots& table, MiniGameUIManager& ui,
                                 const Camera& eyes);

}  // namespace quillory
