#pragma once

#include <vector>

#include "core/state/MinigameType.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace quillory {

/// A picture for each game.
class UIScriptable : public Component {
 public:
  struct Games {
    MinigameType gameNames = MinigameType::HiLowCard;
    Sprite sprites;
  };

  std::vector<Games> games;

  /// Of the first entry of that game; empty when there is none.
  Sprite GetSprite(MinigameType type) const {
    for (const Games& entry : games) {
      if (entry.gameNames == type) return entry.sprites;
    }
    return {};
  }
};

}  // namespace quillory
