#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace quillory {

class ClipPlayer;

/// The door of an inmate's cell, which the lunch guard unlocks.
class PrisonerCellDoor : public Component {
 public:
  Link<ClipPlayer> doorAnimation;  ///< "Open" and "Close".
  Link<Transform> doorTransform;
  float openDoorYRotation = 0;  ///< Degrees about the vertical.
  float closeDoorYRotation = 0;
  bool isClosed = false;
  bool isDebug = false;

  /// Always swings, open or not.
  void OpenDoor(bool animate);
  /// Nothing when it is shut already.
  void CloseDoor(bool animate);

 private:
  void SendDebug(std::string_view text) const;
};

/// The door of the lunch hall. Unlike a cell door it always swings.
class LunchCellDoor : public Component {
 public:
  Link<ClipPlayer> doorAnimation;  ///< "Open" and "Close".
  Link<Transform> doorTransform;
  float openDoorYRotation = 0;  ///< Degrees about the vertical.
  float closeDoorYRotation = 0;
  bool isDebug = false;

  void OpenDoor(bool animate);
  void CloseDoor(bool animate);

 private:
  void SendDebug(std::string_view text) const;
};

}  // namespace quillory
