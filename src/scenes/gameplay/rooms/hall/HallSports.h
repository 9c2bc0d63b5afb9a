#pragma once

#include <array>

#include "scenes/gameplay/rooms/hall/HallShell.h"

namespace quillory {

struct GymCorner {
  Ref<SceneObject> incliner;  ///< Not static, so that it can be outlined. It has a box collider.
  Ref<Transform> seat;
  std::array<Ref<SceneObject>, 2> dumbbells;  ///< Loose on the rack, each with its grip along its own x.
};

struct BasketballCourt {
  Ref<Transform> rim;  ///< The middle of the ring. The ring and the backboard collide; the net does not.
  Ref<Transform> freeThrowSpot;
};

GymCorner BuildGymCorner(SceneObject& hall, SceneObject& fixtures);
BasketballCourt BuildBasketballCourt(SceneObject& fixtures);

}  // namespace quillory
