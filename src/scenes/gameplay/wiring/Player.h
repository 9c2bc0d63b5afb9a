#pragma once

#include "core/registry/ReferenceManager.h"

namespace quillory {

/// Metres from the player's feet to his object's position. A place to take the player to is this far above the floor.
inline constexpr float kPlayerCenterHeight = 0.85f;
inline constexpr float kPlayerEyeHeight = 1.6f;
inline constexpr float kPlayerRadius = 0.3f;
/// A player whose position is lower stands too far below the cell's floor to step out, and counts as in the tunnel.
inline constexpr float kInTunnelHeight = kPlayerCenterHeight - 0.25f;

/// The player in his cell, with his cameras and the event system. Any other camera that is shown takes the view.
PlayerController& BuildPlayer(SceneObject& root, ReferenceManager& registry);

}  // namespace quillory
