#pragma once

#include <span>

#include "engine/terrain/TerrainMesh.h"
#include "engine/terrain/VoxelGrid.h"

namespace quillory {

/// A chunk's mesh depends on its own samples and on this many more on every side: one to join its neighbours, and one
/// for the normals there.
inline constexpr int kMesherPadding = 2;

/// The chunks whose meshes may differ, as the grid now stands, after the `changed` samples changed, of which the
/// `flipped` went from earth to air or back: those with a grid edge at a flipped sample, and those with a vertex in a
/// cell that the surface passes through and whose vertex reads a changed sample.
std::vector<Int3> ChunksReshaped(const VoxelGrid& grid, std::span<const Int3> changed, std::span<const Int3> flipped);

/// Surface nets: a vertex in each cell that the surface passes through, and a quad across each grid edge that it cuts.
TerrainMesh MeshChunk(const VoxelGrid& grid, Int3 chunk);

}  // namespace quillory
