#pragma once

#include "scenes/gameplay/rooms/Furnishing.h"

namespace quillory {

// A cell's own space: the floor's top is at y = 0, the bars are at z = 0 with the corridor at -z, and x = 0 is the
// middle of the door. All in metres.
inline constexpr float kCellHalfWidth = 2.2f;
inline constexpr float kCellDepth = 5.2f;
inline constexpr float kCellHeight = 3.2f;
inline constexpr float kCellSpacing = 4.8f;  ///< Each cell builds its own half of the wall between two.
inline constexpr float kFloorThickness = 0.2f;
/// Degrees; a door is shut at 0. Open, it lies back against the bars, out of the way of whoever walks the corridor.
inline constexpr float kOpenDoorYaw = 165;
inline constexpr Color kFloorPaint = Color::Hex(0xc4b9aa);

/// Left and right as seen from the door.
constexpr Spot OnLeftWall(float z, float y = 0) { return {{-kCellHalfWidth, y, z}, -90}; }
constexpr Spot OnRightWall(float z, float y = 0) { return {{kCellHalfWidth, y, z}, 90}; }

struct CellPlan {
  std::string number;  ///< Over the door.
  WallPaint paint;
  Blocks floorOpenings;
  float extension = 0;   ///< Metres that the back wall can slide out; less than the cell's depth.
  bool isBarred = true;  ///< Otherwise the front is open below its lintel, and has no door or number.
};

struct CellShell {
  /// Below a StaticGeometry: the place for whatever never moves.
  Ref<SceneObject> fixtures;
  Ref<SceneObject> ceiling;
  /// Carries the door and its collider, and begins open.
  Ref<SceneObject> doorHinge;
  /// Its inner face is at its own z. What stands on it slides with it. Its child "Masonry" has a StaticGeometry of its
  /// own, to be disabled while it slides; whatever has an outline goes on the back wall itself.
  Ref<SceneObject> backWall;
};

/// An empty cell with its bars, door, window, pipes and ceiling lamp.
CellShell BuildCellShell(SceneObject& cell, const CellPlan& plan);

}  // namespace quillory
