#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/scene/SceneObject.h"

namespace quillory {

class Animator;

/// The air inside it.
inline constexpr Bounds kWarehouse{{-7, 0, -13}, {2.2f, 4.2f, -6.2f}};
inline constexpr float kShutterLift = 2.45f;  ///< Metres.

struct Warehouse {
  Ref<SceneObject> roof;
  /// With its collider. Shut at y = 0, and open at kShutterLift.
  Ref<SceneObject> shutter;
  /// Rolls the shutter up at the trigger "OpenDoor" and down at "CloseDoor", also while the game is paused. It begins
  /// shut.
  Ref<Animator> shutterAnimator;
  /// Racks, crates and drums, which can be hidden: they are not static.
  Ref<SceneObject> stock;
  /// The middle of each plinth's top. A piece that faces -z there faces the aisle.
  std::vector<Ref<Transform>> displays;
  /// Bare wall at eye height, for pieces that hang.
  std::vector<Ref<Transform>> wallDisplays;
};

Warehouse BuildWarehouse(SceneObject& block);

}  // namespace quillory
