/*
 * Searches the current scene for objects on the layer called layerName, and returns what it logs.
 */
#include "services/debug/LayerChecker.h"

#include "engine/app/Log.h"
#include "engine/scene/Scene.h"

namespace quillory {
namespace {

// Depth first: an object's line comes before those of its children.
void Visit(const SceneObject& object, Layer layer, std::vector<std::string>& lines) {
  if (object.GetLayer() == layer) lines.push_back(fmt::format("Layer {} is used by: {}", layer.Name(), object.name));
  for (const SceneObject* child : object.Children()) Visit(*child, layer, lines);
}

}  // namespace

std::vector<std::string> LayerChecker::CheckUsage() {
  const std::optional<Layer> layer = Layer::Find(layerName);
  // An unknown name ends the check here, with targetLayer and isLayerUsed left from the check
  // before.
  if (!layer) {
    const std::string missing = fmt::format("Layer '{}' does not exist.", layerName);
    Log::Warning("{}", missing);
    return {missing};
  }
  targetLayer = layer->Index();
  std::vector<std::string> lines;
  for (const SceneObject* top : Scene::Current().Roots()) {
    for (const SceneObject* child : top->Children()) Visit(*child, *layer, lines);
  }
  // Must be read before the next line adds its message, or it would be true even with nothing
  // found.
  isLayerUsed = !lines.empty();
  if (!isLayerUsed) lines.push_back(fmt::format("No objects in the scene are using the layer: {}", layerName));
  for (const std::string& line : lines) Log::Info("{}", line);
  return lines;
}

}  // namespace quillory
