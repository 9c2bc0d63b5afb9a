/*
 * Keeps the model on a child, so that its height can be corrected without moving the object that
 * carries TableItemObject.
 */
#include "scenes/gameplay/wiring/TableItem.h"

#include "engine/render/MeshRenderer.h"
#include "prison/table/TableItemObject.h"
#include "scenes/gameplay/Layers.h"

namespace quillory {

void BuildTableItem(SceneObject& object, const Model& model) {
  object.SetLayer(Layers::kClutter);
  // A model whose lowest point is at y = -0.04 is raised by 0.04.
  SceneObject& shown = object.AddChild("Model", kUp * -model.bounds.min.y);
  shown.SetLayer(Layers::kClutter);
  shown.Add<MeshRenderer>(model);
  object.Add<TableItemObject>();
}

}  // namespace quillory
