/*
 * Swings the cell doors and the lunch hall door, either with a clip and a sound or at once by
 * setting the angle. Both door classes go through the same helper and differ in volume and in
 * memory: a cell door records whether it is shut, while the hall door keeps no state.
 */
#include "prison/lunch/PrisonerCellDoor.h"

#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/app/Log.h"

namespace quillory {
namespace {

constexpr float kCellDoorVolume = 0.35f;
constexpr float kHallDoorVolume = 0.25f;

// Animated, the clip does the turning and `yaw` goes unused; otherwise `yaw` is applied directly
// and no sound plays.
void Swing(ClipPlayer& animation, Transform& door, bool open, bool animate, float yaw, float volume) {
  if (animate) {
    animation.Play(open ? "Open" : "Close");
    const SoundManager& sounds = *Registry().SoundManager;
    open ? sounds.PlayCellDoorOpenSound(volume) : sounds.PlayCellDoorCloseSound(volume);
    return;
  }
  // The clip is stopped first, so that a swing still under way does not compete with the angle set
  // below. Only y changes; the door keeps its x and z angles.
  animation.Stop();
  Vec3 angles = door.LocalEulerAngles();
  angles.y = yaw;
  door.SetLocalRotation(Euler(angles));
}

void Debug(bool isDebug, std::string_view text) {
  if (isDebug) Log::Error("Prisoner Cell Door : {}", text);
}

}  // namespace

void PrisonerCellDoor::OpenDoor(bool animate) {
  SendDebug(fmt::format("Open Door : {}", animate));
  Swing(*doorAnimation, *doorTransform, true, animate, openDoorYRotation, kCellDoorVolume);
  isClosed = false;
}

void PrisonerCellDoor::CloseDoor(bool animate) {
  // `isClosed` starts false, so the first call goes through even for a door that already stands
  // shut, and brings it to its closed angle.
  if (isClosed) return SendDebug("Close Door : RETURN : already closed");
  SendDebug(fmt::format("Close Door : {}", animate));
  Swing(*doorAnimation, *doorTransform, false, animate, closeDoorYRotation, kCellDoorVolume);
  isClosed = true;
}

void PrisonerCellDoor::SendDebug(std::string_view text) const { Debug(isDebug, text); }

void LunchCellDoor::OpenDoor(bool animate) {
  SendDebug(fmt::format("Open Door : {}", animate));
  Swing(*doorAnimation, *doorTransform, true, animate, openDoorYRotation, kHallDoorVolume);
}

void LunchCellDoor::CloseDoor(bool animate) {
  SendDebug(fmt::format("Close Door : {}", animate));
  Swing(*doorAnimation, *doorTransform, false, animate, closeDoorYRotation, kHallDoorVolume);
}

void LunchCellDoor::SendDebug(std::string_view text) const { Debug(isDebug, text); }

}  // namespace quillory
