#pragma once

#include <array>

#include "core/registry/ReferenceManager.h"
#include "engine/ui/Sprite.h"
#include "prison/consumables/UseablesManager.h"

namespace quillory {

/// Seconds of game time that a glow stick shines once it has landed.
inline constexpr float kGlowStickSeconds = 45;

/// What the machines that sell the consumables need to know of them, in UseablesType order.
struct Consumables {
  UseablesManager& manager;
  std::array<Sprite, 3> pictures;
};

/// The consumables that the player carries and throws from his eyes, the blast of a dynamite, and their buttons on the
/// HUD. Enters the manager in the registry.
Consumables BuildConsumables(SceneObject& root, ReferenceManager& registry);

}  // namespace quillory
