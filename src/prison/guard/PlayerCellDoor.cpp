/*
 * Puts the cell door in its open or shut pose and keeps the saved flag in step. OpenDoor and
 * CloseDoor compare the request with the flag, then leave the movement, the sound and the new flag
 * value to Swing.
 */
#include "prison/guard/PlayerCellDoor.h"

#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/app/Log.h"

namespace quillory {

void PlayerCellDoor::OnWake() {
  // Any saved value other than 1 shows the door shut.
  const Transform& pose = PrefsManager::isDoorOpen == 1 ? *openDoorDir : *closeDoorDir;
  doorTransform->SetLocalRotation(pose.LocalRotation());
}

void PlayerCellDoor::OpenDoor(bool animate, bool openForcefully) {
  SendDebug(fmt::format("Open Door Called : {}", animate));
  if (PrefsManager::isDoorOpen == 1 && !openForcefully) {
    return SendDebug("Open Door : RETURN : PrefsManager.isDoorOpen == 1 ");
  }
  Swing(true, animate);
}

void PlayerCellDoor::CloseDoor(bool animate) {
  SendDebug(fmt::format("Close Door Called : {}", animate));
  if (PrefsManager::isDoorOpen == 0) return SendDebug("Close Door : RETURN : PrefsManager.isDoorOpen == 0 ");
  Swing(false, animate);
}

void PlayerCellDoor::OpenDoor_Tutorial() {
  // Clearing the flag first gets OpenDoor past its early return, so the door is put in the open
  // pose whatever was saved.
  PrefsManager::isDoorOpen = 0;
  OpenDoor(false, false);
}

void PlayerCellDoor::Swing(bool open, bool animate) {
  if (animate) {
    doorAnimation->Play(open ? "Open" : "Close");
    const SoundManager& sounds = *Registry().SoundManager;
    open ? sounds.PlayCellDoorOpenSound() : sounds.PlayCellDoorCloseSound();
  } else {
    // The clip is stopped before the pose is set, as a playing clip could write over the rotation.
    doorAnimation->Stop();
    doorTransform->SetLocalRotation((open ? openDoorDir : closeDoorDir)->LocalRotation());
  }
  PrefsManager::isDoorOpen = open ? 1 : 0;
}

void PlayerCellDoor::SendDebug(std::string_view text) const {
  if (isDebug) Log::Error("Player Cell Door : {}", text);
}

}  // namespace quillory
