#pragma once

#include "core/state/UseablesType.h"
#include "engine/scene/Template.h"

namespace quillory {

/// One kind of consumable as the scene sets it up.
struct Useable {
  UseablesType thisUseable = UseablesType::Dynamite;
  int currentAmount = 0;
  int totalAmount = 0;     ///< The most that the player can carry.
  Template objectToSpawn;  ///< What is thrown; none for what is used at once.
};

}  // namespace quillory
