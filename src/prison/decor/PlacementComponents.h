#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace quillory {

class MeshRenderer;
class PlacementGrid;

/// What a piece of decor shows while it is held, and the heights at which it rests.
class PlacementComponents : public Component {
 public:
  std::vector<Ref<MeshRenderer>> furnitureMeshrenderers;  ///< Tinted by whether it may stand where it is.
  Link<MeshRenderer> placementFurnitureBounds;            ///< Its bounds are the footprint.
  Link<PlacementGrid> placementRackGrid;
  float placementRackYPos = 0;  ///< Metres: the height at which the piece rests on the floor.
  float snapOffset = 0;         ///< Metres below a surface that it snaps onto.
};

}  // namespace quillory
