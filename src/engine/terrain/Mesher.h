#pragma once

#include <span>

#include "engine/terrain/TerrainMesh.h"
#include "engine/terrain/VoxelGrid.h"

namespace quillory {

/// A chunk's mesh depends on its own samples and on this many more on every side: one to join its neighbours, and one
/// for the normals there.
inline constexpr int kMesherPadding = 2;

/// Of `samples`, those that a mesh reads as the grid stands: those within kMesherPadding of both earth and air. A
/// sample whose change is not among them, nor went from earth to air or back, leaves every mesh as it was.
std::vector<Int3> SamplesThatShape(const VoxelGrid& grid, std::span<const Int3> samples);

/// Surface nets: a vertex in each cell that the surface passes through, and a quad across each grid edge that it cuts.
TerrainMesh MeshChunk(const VoxelGrid& grid, Int3 chunk);

}  // namespace quillory
