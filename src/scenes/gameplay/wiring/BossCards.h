#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace quillory {

class Button;

struct BossCards {
  Ref<SceneObject> meetTheBoss;  ///< Shown at the first lunch.
  Ref<Button> meetTheBossOK;
  Ref<SceneObject> bossItem;  ///< Shown at the first pick-up of an item that he wants.
};

/// Both sets of cards, hidden. Each opens as a panel that pauses play when it is shown, and closes on its OK button.
/// The item cards show `firstItem`, which the first quest wants.
BossCards BuildBossCards(SceneObject& root, const Sprite& firstItem);

}  // namespace quillory
