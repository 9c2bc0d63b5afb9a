/*
 * Turns each part of a renderer's model into a drawing, or wraps a mesh that needs no matrix.
 */
#include "engine/render/drawing/Drawing.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/drawing/Culler.h"

namespace quillory {

void AddDrawings(const MeshRenderer& renderer, Drawings& drawings, std::optional<Vec3> eye) {
  // One material for all parts that have none, so that batching, which compares materials by
  // pointer, can merge them.
  static const MaterialPtr plain = std::make_shared<Material>();
  const Bounds bounds = renderer.WorldBounds();
  const Model& model = eye ? renderer.ModelAt(Distance(*eye, bounds)) : renderer.GetModel();
  for (const Model::Part& part : model.parts) {
    Drawing& drawing = drawings.emplace_back(Drawing{.mesh = part.mesh,
                                                     .material = part.material ? part.material : plain,
                                                     .bounds = bounds,
                                                     .layer = renderer.object.GetLayer(),
                                                     .matrix = renderer.transform.Matrix(),
                                                     .tint = renderer.tint,
                                                     .skin = renderer.IsSkinned() ? &renderer : nullptr});
    // Set last, because blending depends on the material chosen above, which may be the plain one.
    drawing.castsShadow = renderer.castsShadow && !drawing.IsBlended();
  }
}

Drawing WorldDrawing(Mesh mesh, MaterialPtr material, Layer layer) {
  // Measured before the mesh is moved away in the next statement, after which its vertices could
  // no longer be relied on.
  const Bounds bounds = mesh.Measure();
  return {std::make_shared<Mesh>(std::move(mesh)), std::move(material), bounds, layer};
}

}  // namespace quillory
