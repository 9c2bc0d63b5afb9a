#pragma once

#include "core/registry/ReferenceManager.h"
#include "scenes/gameplay/rooms/hall/LunchHall.h"

namespace quillory {

class Button;

/// What the lunch needs of the boss: he is shown and hidden with the hall, and his cards are its first lunch's.
struct BossParts {
  Ref<SceneObject> boss;
  Ref<SceneObject> cards;  ///< Hidden; they show themselves as a panel when shown.
  Ref<Button> cardsOKButton;
};

/// The boss in his corner of `hall` with his quests, the item he wants on the HUD, and his first-time cards. Needs the
/// loot and the HUD in the registry.
BossParts BuildBoss(SceneObject& root, ReferenceManager& registry, const LunchHall& hall);

}  // namespace quillory
