#pragma once

#include "engine/scene/SceneObject.h"

namespace quillory {

/// Makes the app's notifications the local ones, which ask the player with a dialog of the game's own, built hidden
/// below `parent`. The parent must outlive the scene.
void InstallDialogNotifications(SceneObject& parent);

}  // namespace quillory
