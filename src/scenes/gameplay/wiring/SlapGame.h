#pragma once

#include "scenes/gameplay/rooms/hall/HallTables.h"

namespace quillory {

class Camera;
class MiniGameUIManager;
class SlapGameManager;

/// The slap duel on the clear floor before the slap table: the player's figure and a burly inmate face to face, the
/// inmate's rag-doll for the knockout, sparks where a palm lands and a camera over the player's shoulder. The set stays
/// hidden until the duel starts.
SlapGameManager& BuildSlapGame(SceneObject& parent, const GameTableSpots& table, MiniGameUIManager& ui,
                               const Camera& eyes);

}  // namespace quillory
