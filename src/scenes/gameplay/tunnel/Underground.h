#pragma once

#include "scenes/gameplay/rooms/CellShell.h"

namespace quillory {

class Terrain;

/// What can be dug, in the world. Its top meets the cell's floor slab. Changing it sets players' tunnels aside.
inline constexpr Bounds kEarth{{-3.5f, -24 - kFloorThickness, -0.5f}, {3.5f, -kFloorThickness, 7}};

struct Underground {
  Ref<Terrain> terrain;
  /// On the drain's floor at the foot of the wall that its shaft goes up; it faces that wall.
  Ref<Transform> ladderSpot;
};

/// The earth under the player's cell, the concrete and the rock that hold it, and the drain at its bottom.
Underground BuildUnderground(SceneObject& root);

}  // namespace quillory
