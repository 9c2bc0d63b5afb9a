#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"

namespace quillory {

class Transform;

/// One tier of the digging tool.
struct DigTools {
  int index = 0;
  std::string name;
  int diggingPower = 0;     ///< Only shown, on the stats board.
  float radius = 0;         ///< Metres; the size of every hole that it digs.
  int maxDistPileSize = 0;  ///< The entry of the dirt levels that caps the pile.
  int maxDig = 0;           ///< Swings that find nothing between two that drop an item.
  Template toolPrefab;      ///< Carries a MyTool.
  Ref<Transform> toolsHandPos;
  Ref<Transform> toolsHiddenPos;  ///< Under the bed.
};

}  // namespace quillory
