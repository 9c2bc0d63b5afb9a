#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace quillory {

/// A thing to draw: one mesh for each of its materials. Cheap to copy.
struct Model {
  struct Part {
    MeshPtr mesh;
    MaterialPtr material;
  };

  std::vector<Part> parts;
  Bounds bounds;
};

}  // namespace quillory
