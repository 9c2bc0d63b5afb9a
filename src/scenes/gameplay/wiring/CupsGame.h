#pragma once

#include "scenes/gameplay/rooms/hall/HallTables.h"

namespace quillory {

class BallCupSwapManager;
class Camera;
class MiniGameUIManager;

/// The shell game on the cups' table: a felt mat with three cups and a ball, a hustler on the stool across the table
/// who cheers or sulks at the result, and a camera over the player's shoulder. The set stays hidden until the game
/// starts.
BallCupSwapManager& BuildCupsGame(SceneObject& parent, const GameTableSpots& table, MiniGameUIManager& ui,
                                  const Camera& eyes);

}  // namespace quillory
