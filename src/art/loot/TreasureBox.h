#pragma once

#include "art/kit/Shape.h"

// The chest buried under the cell. It stands on the origin with its lock towards -z.
namespace quillory {

inline constexpr Vec3 kTreasureBoxSize{0.72f, 0.55f, 0.46f};  ///< Shut.
inline constexpr Vec3 kTreasureBoxHinge{0, 0.32f, 0.23f};
inline constexpr float kTreasureBoxOpenPitch = 105;  ///< Degrees of the lid about its hinge.

/// Heaped with gold, and the warehouse's key on top.
Shape TreasureBoxBody();
/// Shut, with its hinge along the x axis: put it at kTreasureBoxHinge.
Shape TreasureBoxLid();
/// The key on top of the gold, lying along x with its bow at -x.
Shape WarehouseKey();

}  // namespace quillory
