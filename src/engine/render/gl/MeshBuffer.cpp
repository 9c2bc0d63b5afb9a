/*
 * Uploads a mesh into a vertex buffer and an index buffer, with the layout recorded in a vertex
 * array, so that a draw needs just that one binding. Both the index buffer's binding and the
 * attribute pointers belong to the vertex array bound at the time. Each draw also adds its cost to
 * the shared RenderStats.
 */
#include "engine/render/gl/MeshBuffer.h"

#include <GLES3/gl3.h>

#include "engine/app/AppWide.h"
#include "engine/render/Renderer.h"

namespace quillory::gl {
namespace {

template <class T>
void Fill(GLenum target, const Buffer& buffer, const std::vector<T>& values) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), GL_STATIC_DRAW);
}

void Describe(GLuint location, GLint count, GLenum type, bool isNormalized, size_t offset) {
  glEnableVertexAttribArray(location);
  // GL takes an offset into the bound buffer as a pointer.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  glVertexAttribPointer(location, count, type, isNormalized, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

}  // namespace

void CountDraw(int triangles) {
  RenderStats& stats = Service<RenderStats>();
  ++stats.drawCalls;
  stats.triangles += triangles;
}

MeshBuffer::MeshBuffer(const Mesh& mesh) : indexCount(static_cast<int>(mesh.indices.size())) {
  // Bound before the buffers are filled, or the index buffer and the attributes would be recorded
  // in another vertex array.
  glBindVertexArray(array);
  Fill(GL_ARRAY_BUFFER, vertices, mesh.vertices);
  Fill(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices);
  Describe(0, 3, GL_FLOAT, false, offsetof(Vertex, position));
  Describe(1, 3, GL_FLOAT, false, offsetof(Vertex, normal));
  Describe(2, 2, GL_FLOAT, false, offsetof(Vertex, uv));
  // Normalized bytes reach the shader as 0 to 1, so 255 becomes 1.0. The bones below are not
  // normalized: index 7 arrives as 7.0.
  Describe(3, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
  Describe(4, 2, GL_UNSIGNED_BYTE, true, offsetof(Vertex, gloss));
  Describe(5, 2, GL_UNSIGNED_BYTE, false, offsetof(Vertex, bones));
  Describe(6, 1, GL_UNSIGNED_BYTE, true, offsetof(Vertex, secondBoneWeight));
}

void MeshBuffer::Draw(int instances) const {
  glBindVertexArray(array);
  glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, instances);
  // 36 indices drawn twice count as 24 triangles.
  CountDraw(indexCount / 3 * instances);
}

}  // namespace quillory::gl
