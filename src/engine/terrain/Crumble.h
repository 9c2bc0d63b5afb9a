#pragma once

#include <span>
#include <vector>

#include "engine/terrain/VoxelGrid.h"

namespace quillory {

/// Clears what a dig has left around the `emptied` samples to snag the player: strands of earth one sample thick, and
/// lumps that no longer hang on the rock. Returns the samples cleared.
std::vector<Int3> Crumble(VoxelGrid& grid, std::span<const Int3> emptied);

}  // namespace quillory
