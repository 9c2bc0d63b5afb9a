#pragma once

#include "scenes/gameplay/rooms/CellShell.h"

namespace quillory {

/// The air of the atrium, between the two rows of fronts.
inline constexpr Bounds kCorridor{{-12, 0, -5.8f}, {12, 7, -0.2f}};
inline constexpr float kCorridorMiddle = -3;  ///< z.
inline constexpr float kSouthFront = -6;      ///< z.
inline constexpr float kUpperFloor = 3.5f;    ///< y; the rooms below build their fronts up to here.
inline constexpr WallPaint kCorridorPaint{.lower = Lerp(Palette::kBlue, Palette::kSteel, 0.35f),
                                          .rail = Palette::kYellow};

constexpr Spot OnNorthSide(float x, float y = 0) { return {{x, y, kCorridor.max.z}, 0}; }
constexpr Spot OnSouthSide(float x, float y = 0) { return {{x, y, kCorridor.min.z}, 180}; }
constexpr Spot OnWestEnd(float z, float y = 0) { return {{kCorridor.min.x, y, z}, -90}; }

/// The long bench on the south side. Its seat is 0.455 m high and 0.4 m deep, and 1.9 m long.
inline constexpr Spot kCorridorBench = OnSouthSide(-3.5f);

/// The floor, the upper tier and the roof, which it returns. The rooms round it bring its walls.
SceneObject& BuildCorridor(SceneObject& block);

}  // namespace quillory
