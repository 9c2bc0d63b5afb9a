/*
 * Fetches the player's camera transform once at start, for the turn in each frame to read.
 */
#include "core/movers/SimpleLookAt.h"

#include "core/player/PlayerController.h"
#include "core/registry/ReferenceManager.h"
#include "engine/render/Camera.h"

namespace quillory {

void SimpleLookAt::OnStart() { target = Registry().PlayerController->playerCam->transform; }

}  // namespace quillory
