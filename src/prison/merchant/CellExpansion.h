#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace quillory {

/// One size of the player's cell, as the merchant sells it. The first is the cell a game begins with.
class CellExpansion : public Component {
 public:
  int expIndex = 0;          ///< Shown as the cell's level.
  int expPrice = 0;          ///< Cash.
  int expPrisonRespect = 0;  ///< Percent off the inmates' upgrades; it replaces the respect of the size before.
  Sprite expImgSprite;
  float cellBackWallPosZ = 0;  ///< World z of the back wall.
  // Local z position and z scale of the boxes in which decor may stand and posters may hang.
  float placeConfinementBound_ZPos = 0;
  float placeConfinementBound_ZScale = 1;
  float placeConfinementBoundPoster_ZPos = 0;
  float placeConfinementBoundPoster_ZScale = 1;
};

}  // namespace quillory
