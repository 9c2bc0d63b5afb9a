#pragma once

#include "art/building/Walls.h"

// A short vaulted drain that runs along x, with the middle of its floor at the origin. Its wall at -z has fallen in,
// and a shaft goes up its wall at +z.
namespace quillory {

/// The room inside, up to the crown of the vault.
inline constexpr Bounds kSewer{{-3.5f, 0, -1.05f}, {3.5f, 2.55f, 1.05f}};
inline constexpr Bounds kSewerShaft{{0.1f, 0, 0}, {1.2f, 5, 1.05f}};

/// Brickwork, floor, pipes and the bars across both ends.
Shape Sewer();
Blocks SewerColliders();
/// The trickle down the gutter; its texture repeats along x.
Shape SewerWater();
/// The grate at the top of the shaft, and the light that falls from it.
Shape SewerDaylight();

}  // namespace quillory
