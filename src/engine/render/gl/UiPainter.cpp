#include "engine/render/gl/UiPainter.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/text/DistanceField.h"

namespace quillory::gl {
namespace {

constexpr int kIndicesPerQuad = 6;
constexpr float kPlainColor = -1;

const void* ByteOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void SetEnabled(GLenum capability, bool isEnabled) { isEnabled ? glEnable(capability) : glDisable(capability); }

}  // namespace

UiPainter::UiPainter() : shader("ui.vert", "ui.frag") {
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  GLuint location = 0;
  const auto addAttribute = [&](int count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(Vertex), ByteOffset(offset));
  };
  addAttribute(4, GL_FLOAT, offsetof(Vertex, position));
  addAttribute(2, GL_FLOAT, offsetof(Vertex, uv));
  addAttribute(4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  addAttribute(4, GL_FLOAT, offsetof(Vertex, clipMargins));
  addAttribute(1, GL_FLOAT, offsetof(Vertex, fieldLevel));
  glBindVertexArray(0);
}

UiPainter::Cost UiPainter::PaintScreen(std::span<const UiDrawList> lists, Int2 screenSize) {
  atlas.DropUnused();
  Mat4 projection = glm::ortho(0.f, float(screenSize.x), 0.f, float(screenSize.y));
  projection[2][2] = 0;
  for (const UiDrawList& list : lists) {
    if (!list.isInWorld) Add(list, projection);
  }
  return Flush();
}

UiPainter::Cost UiPainter::PaintWorld(std::span<const UiDrawList> lists, const Mat4& viewProjection, LayerMask layers) {
  std::vector<const UiDrawList*> shown;
  for (const UiDrawList& list : lists) {
    if (list.isInWorld && layers.Has(list.layer)) shown.push_back(&list);
  }
  std::ranges::stable_sort(shown, {}, [&](const UiDrawList* list) {
    return std::pair(list->showsThroughWalls, -(viewProjection * list->matrix[3]).z);
  });
  for (const UiDrawList* list : shown) Add(*list, viewProjection);
  return Flush();
}

void UiPainter::Add(const UiDrawList& list, const Mat4& projection) {
  const Mat4 matrix = projection * list.matrix;
  atlas.Load(list);
  const UiAtlas::Place nowhere;
  for (const UiQuad& quad : list.quads) {
    if (quad.color.a <= 0) continue;
    const UiAtlas::Place& place = quad.texture ? atlas.PlaceOf(quad.texture) : nowhere;
    CountIntoBatch(place.page ? unsigned{*place.page} : 0, list.isInWorld && !list.showsThroughWalls);
    for (size_t i = 0; i < quad.corners.size(); ++i) {
      const Vec2 corner = quad.corners[i];
      vertices.push_back({.position = matrix * Vec4(corner, 0, 1),
                          .uv = place.uvs.At(quad.uvs[i]),
                          .color = Rgba8::From(quad.color),
                          .clipMargins = quad.clip ? Vec4(corner - quad.clip->min, quad.clip->max - corner) : Vec4(1),
                          .fieldLevel = quad.texture ? quad.fieldLevel : kPlainColor});
    }
  }
}

void UiPainter::CountIntoBatch(unsigned page, bool testsDepth) {
  const auto accepts = [&](const Batch& batch) {
    return batch.testsDepth == testsDepth && (page == 0 || batch.page == 0 || batch.page == page);
  };
  if (batches.empty() || !accepts(batches.back())) batches.push_back({.testsDepth = testsDepth});
  if (page != 0) batches.back().page = page;
  ++batches.back().quadCount;
}

void UiPainter::Upload() {
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(std::span(vertices).size_bytes()), vertices.data(), GL_STREAM_DRAW);
  if (indexedVertices >= vertices.size()) return;

  indexedVertices = 2 * vertices.size();
  std::vector<uint32_t> indices;
  for (uint32_t first = 0; first < indexedVertices; first += 4) {
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(indices).size_bytes()), indices.data(), GL_STATIC_DRAW);
}

UiPainter::Cost UiPainter::Flush() {
  if (batches.empty()) return {};
  Upload();
  shader.Use();
  shader.Set("uFieldRangePerUv", float{UiAtlas::kPageSize} / (2 * kFieldSpread));
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  const bool wasCulling = glIsEnabled(GL_CULL_FACE);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);

  int quadsDrawn = 0;
  for (const Batch& batch : batches) {
    SetEnabled(GL_DEPTH_TEST, batch.testsDepth);
    glBindTexture(GL_TEXTURE_2D, batch.page);
    glDrawElements(GL_TRIANGLES, batch.quadCount * kIndicesPerQuad, GL_UNSIGNED_INT,
                   ByteOffset(sizeof(uint32_t) * kIndicesPerQuad * quadsDrawn));
    quadsDrawn += batch.quadCount;
  }
  const Cost cost{int(batches.size()), 2 * quadsDrawn};
  vertices.clear();
  batches.clear();

  SetEnabled(GL_CULL_FACE, wasCulling);
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  return cost;
}

}  // namespace quillory::gl
