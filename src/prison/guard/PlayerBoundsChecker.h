#pragma once

#include "engine/scene/Component.h"

namespace quillory {

class BoxCollider;

/// Tells in which part of the prison the player is.
class PlayerBoundsChecker : public Component {
 public:
  Link<Transform> playerTransform;
  Link<BoxCollider> targetBoxPlayerCell;  ///< With the whole tunnel.
  Link<BoxCollider> targetBoxCellFront;
  Link<BoxCollider> targetBoxWarehouse;

  /// The box counts as centred on its transform. Without a box or a player the answer is no.
  bool IsInsideBox(const Ref<BoxCollider>& box) const;
  bool isPlayerInCell() const { return IsInsideBox(targetBoxPlayerCell); }
  bool isPlayerInCellFront() const { return IsInsideBox(targetBoxCellFront); }
  bool isPlayerInWarehouse() const { return IsInsideBox(targetBoxWarehouse); }
};

}  // namespace quillory
