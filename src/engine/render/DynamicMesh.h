#pragma once

#include "engine/render/Listed.h"
#include "engine/render/Model.h"

namespace quillory {

/// The base of what has another shape in every picture: particles, a line, shards. One draw call, on its object's
/// layer.
class DynamicMesh : public Listed<DynamicMesh> {
 public:
  /// Nothing is drawn without one.
  MaterialPtr material;

  /// Adds triangles, in the world's space, to the empty `mesh`. Only called when a picture is drawn.
  virtual void Build(Mesh& mesh, Vec3 eyePosition, Quat eyeRotation) const = 0;
};

}  // namespace quillory
