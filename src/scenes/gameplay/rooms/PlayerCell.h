#pragma once

#include <vector>

#include "scenes/gameplay/rooms/CellShell.h"

namespace quillory {

/// The hole in the floor, in the cell's space.
inline constexpr Bounds kTunnelMouth{{-0.9f, -kFloorThickness, 1.7f}, {1.1f, 0, 3.7f}};

/// What the rules need of the player's cell. The furniture has box colliders and is not static.
struct PlayerCell {
  Ref<SceneObject> room;
  CellShell shell;
  Ref<SceneObject> bed;
  Ref<Transform> underTheBed;  ///< On the floor, in sight from the middle of the cell; x runs along the bed.
  Ref<Transform> besideThePlate;
  Ref<SceneObject> toilet;
  Ref<SceneObject> saleTable;
  Ref<SceneObject> plate;
  /// What stands on its floor for good: decor keeps off it.
  std::vector<Ref<SceneObject>> fixedFurniture;
  /// What hangs on its walls for good, in the cell's space: posters keep off it.
  std::vector<Bounds> wallFixtures;
  /// The same on the back wall, in its space, so that they slide out with it: the window and the stats board.
  std::vector<Bounds> backWallFixtures;
};

PlayerCell BuildPlayerCell(SceneObject& block);

}  // namespace quillory
