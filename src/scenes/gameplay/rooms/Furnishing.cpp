/*
 * Turns shapes and spots into scene objects for the rooms. Mark creates a named child at a spot,
 * Place hangs a mesh on it, and PlaceSolid and PlaceClutter go through Place before they add a
 * collider or set a layer. These four and AddFurnishings hand back what they made, so that callers
 * can add to it or nest more inside.
 */
#include "scenes/gameplay/rooms/Furnishing.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/gameplay/Layers.h"

namespace quillory {

SceneObject& Place(SceneObject& parent, std::string name, const Shape& shape, const Spot& spot) {
  SceneObject& object = Mark(parent, std::move(name), spot).object;
  object.Add<MeshRenderer>(shape.ToModel());
  return object;
}

SceneObject& PlaceSolid(SceneObject& parent, std::string name, const Shape& shape, const Spot& spot) {
  SceneObject& object = Place(parent, std::move(name), shape, spot);
  // One box encloses the whole shape, so gaps between merged parts block as well. Callers that
  // need finer colliders combine Place with AddColliders.
  AddColliders(object, {shape.Measure()});
  return object;
}

SceneObject& PlaceClutter(SceneObject& parent, std::string name, const Shape& shape, const Spot& spot) {
  SceneObject& object = Place(parent, std::move(name), shape, spot);
  object.SetLayer(Layers::kClutter);
  return object;
}

Transform& Mark(SceneObject& parent, std::string name, const Spot& spot) {
  return parent.AddChild(std::move(name), spot.position, Euler(0, spot.yaw, 0)).transform;
}

SceneObject& AddFurnishings(SceneObject& parent, std::string name) {
  SceneObject& furnishings = parent.AddChild(std::move(name));
  furnishings.SetLayer(Layers::kFurnishings);
  return furnishings;
}

void AddColliders(SceneObject& object, const Blocks& blocks) {
  // The blocks are in the object's own space, and an empty list adds nothing.
  for (const Bounds& block : blocks) object.Add<BoxCollider>(block.Size(), block.Center());
}

void AddLamplight(SceneObject& parent, Vec3 position, float intensity, float range) {
  auto& light = parent.AddChild("Lamplight", position).Add<Light>();
  light.color = Lerp(Palette::kLampLight, Palette::kYellow, 0.22f);
  light.intensity = intensity;
  light.range = range;
  light.isFixed = true;
}

}  // namespace quillory
