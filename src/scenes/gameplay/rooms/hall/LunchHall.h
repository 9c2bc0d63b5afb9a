#pragma once

#include <array>

#include "scenes/gameplay/rooms/hall/HallSports.h"
#include "scenes/gameplay/rooms/hall/HallTables.h"
#include "scenes/gameplay/rooms/hall/Servery.h"

namespace quillory {

/// What the rules need of the lunch hall. Whoever is put at one of its spots looks along the spot's forward.
struct LunchHall {
  HallShell shell;
  Servery servery;
  DiningArea dining;
  BossCorner boss;
  GameTables games;
  GymCorner gym;
  BasketballCourt court;
  Ref<Transform> doorGuardPost;
  Ref<Transform> counterGuardPost;
  /// At the foot of the wall, 1.3 m apart, for machines with their backs at z = 0 that face -z.
  std::array<Ref<Transform>, 3> vendingSpots;
};

/// Below the block, so that it is part of its walkable area.
LunchHall BuildLunchHall(SceneObject& block);

}  // namespace quillory
