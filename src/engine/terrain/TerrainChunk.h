#pragma once

#include "engine/scene/Component.h"
#include "engine/terrain/TerrainMesh.h"

namespace quillory {

/// One piece of a Terrain's surface, on a child object at the terrain's own origin, beside its collider.
class TerrainChunk final : public Component {
 public:
  /// Empty once the surface has left the chunk.
  const TerrainMesh& Mesh() const { return mesh; }
  /// Grows whenever the mesh changes.
  uint32_t Revision() const { return revision; }

 private:
  friend class Terrain;

  TerrainMesh mesh;
  uint32_t revision = 0;
};

}  // namespace quillory
