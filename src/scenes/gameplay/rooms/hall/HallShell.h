#pragma once

#include "scenes/gameplay/rooms/Furnishing.h"

namespace quillory {

// The hall is laid out in the world's space, in metres. North is +z, where the sun is; the door is in the west wall.
inline constexpr Bounds kHallInside{{12.4f, 0, -11}, {30.4f, 6, 5}};
inline constexpr float kHallAisleZ = -3;  ///< The line from the middle of the door to the middle of the counter.
inline constexpr WallPaint kHallPaint{.lower = Lerp(Palette::kRed, Palette::kClay, 0.45f),
                                      .rail = Palette::kPorcelain,
                                      .upper = Lerp(Palette::kCream, Palette::kYellow, 0.14f),
                                      .skirting = Palette::kNavy};

constexpr Spot OnNorthWall(float x, float y = 0) { return {{x, y, kHallInside.max.z}, 0}; }
constexpr Spot OnSouthWall(float x, float y = 0) { return {{x, y, kHallInside.min.z}, 180}; }
constexpr Spot OnEastWall(float z, float y = 0) { return {{kHallInside.max.x, y, z}, 90}; }
constexpr Spot OnWestWall(float z, float y = 0) { return {{kHallInside.min.x, y, z}, -90}; }

struct HallShell {
  /// Below a StaticGeometry: the place for whatever never moves.
  Ref<SceneObject> fixtures;
  /// With its trusses and skylights.
  Ref<SceneObject> roof;
  /// Carries the door and its collider. At a local yaw of 0 it is shut.
  Ref<SceneObject> doorHinge;
};

/// The yaw that lays the door back towards the wall, inside the hall.
inline constexpr float kHallDoorOpenYaw = 165;

/// The empty hall with its windows, roof, lamps and door.
HallShell BuildHallShell(SceneObject& hall);

/// A child for furniture that never moves, and is shown and hidden together.
SceneObject& AddFurnitureGroup(SceneObject& parent, std::string name);

}  // namespace quillory
