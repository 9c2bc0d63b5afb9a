#pragma once

#include <string>

#include "core/state/MinigameType.h"
#include "engine/scene/Component.h"

namespace quillory {

/// A game's button on the choice panel.
class MinigamesInfo : public Component {
 public:
  int type = 0;  ///< Its index among the manager's games.
  std::string minigameDisplayName;
  MinigameType minigameType = MinigameType::ShuffleCups;

  /// The button's handler: the game is assigned and its stake opens.
  void ShowBetting() const;
};

}  // namespace quillory
