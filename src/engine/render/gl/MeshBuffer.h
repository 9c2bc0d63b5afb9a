#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gl/Objects.h"

namespace quillory::gl {

/// Adds a draw call to the picture's RenderStats.
void CountDraw(int triangles);

/// A mesh on the GPU, with the attributes that place.glsl and surface.vert read.
class MeshBuffer {
 public:
  explicit MeshBuffer(const Mesh& mesh);

  void Draw(int instances = 1) const;

 private:
  VertexArray array;
  Buffer vertices;
  Buffer indices;
  int indexCount;
};

}  // namespace quillory::gl
