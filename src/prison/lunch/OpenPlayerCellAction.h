#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace quillory {

class PlayerCellDoor;

/// The lunch guard's last stop: in front of the player's cell, which he unlocks and looks into.
class OpenPlayerCellAction : public Component {
 public:
  std::string actionName;
  Link<Transform> cellTarget;
  Link<PlayerCellDoor> playerCellDoor;
};

}  // namespace quillory
