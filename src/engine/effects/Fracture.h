#pragma once

#include <vector>

#include "engine/math/Random.h"
#include "engine/render/Mesh.h"

namespace quillory {

/// Cuts a mesh into irregular pieces no longer than `pieceSize`, or into `mostPieces` where that takes more. They keep
/// their places and their texture. The cuts are closed with plain faces, which fit exactly when the mesh is convex.
std::vector<Mesh> Fracture(const Mesh& mesh, float pieceSize, int mostPieces, RandomStream& random);

}  // namespace quillory
