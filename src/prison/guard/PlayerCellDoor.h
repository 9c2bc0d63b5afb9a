#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace quillory {

class ClipPlayer;

/// The door of the player's cell. Whether it is open is kept in the preference "isDoorOpen" alone.
class PlayerCellDoor : public Component {
 public:
  Link<ClipPlayer> doorAnimation;  ///< "Open" and "Close".
  Link<Transform> doorTransform;
  Link<Transform> openDoorDir;   ///< Its local rotation is the open door's.
  Link<Transform> closeDoorDir;  ///< And this one the shut door's.
  /// Keeps the player in while the guard stands at the open door to buy the table.
  Link<SceneObject> playerBoundCollider;
  bool isDebug = false;

  /// Nothing when it is open already, unless `openForcefully`.
  void OpenDoor(bool animate, bool openForcefully);
  /// Nothing when it is shut already.
  void CloseDoor(bool animate);
  void SetPlayerBoundCollider(bool state) const { playerBoundCollider->SetActive(state); }
  void OpenDoor_Tutorial();

 private:
  /// So that the door shows what was saved from the start.
  void OnWake() override;
  void Swing(bool open, bool animate);
  void SendDebug(std::string_view text) const;
};

}  // namespace quillory
