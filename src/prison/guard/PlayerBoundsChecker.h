#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace quillory {

class BoxCollider;

/// Tells in which part of the prison the player is, and while the guard walks in, arrests a player who is not in his
/// cell.
class PlayerBoundsChecker : public Component {
 public:
  Link<Transform> playerTransform;
  Link<BoxCollider> targetBoxPlayerCell;  ///< With the whole tunnel.
  Link<BoxCollider> targetBoxCellFront;
  Link<BoxCollider> targetBoxWarehouse;
  float checkInterval = 0.5f;  ///< Seconds between two checks; a player who steps out is caught at the next one.
  bool isChecking = false;
  float timer = 0;
  bool playerInCell = false;
  bool playerInCellFront = false;
  bool playerInWareHouse = false;
  bool playerInLunchArea = false;
  bool isDebug = false;
  Color debugPrefixColor = Color::Hex(0x3cc8ff);

  /// The box counts as centred on its transform. Without a box or a player the answer is no.
  bool IsInsideBox(const Ref<BoxCollider>& box) const;
  bool isPlayerInCell() const { return IsInsideBox(targetBoxPlayerCell); }
  bool isPlayerInCellFront() const { return IsInsideBox(targetBoxCellFront); }
  bool isPlayerInWarehouse() const { return IsInsideBox(targetBoxWarehouse); }

  void StartChecking(bool checkImmediately);
  void StopChecking() { isChecking = false; }
  void CheckPlayerBounds();
  void UpdatePlayerStatus();

 private:
  void OnFrame() override;
  void SendDebug(std::string_view text) const;
};

}  // namespace quillory
