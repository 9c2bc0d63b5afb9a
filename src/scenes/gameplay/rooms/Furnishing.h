#pragma once

#include <string>

#include "art/building/Walls.h"
#include "engine/scene/SceneObject.h"

namespace quillory {

/// Where a piece stands or hangs. Pieces are modelled with their backs at z = 0, facing -z.
struct Spot {
  Vec3 position{0};
  float yaw = 0;

  /// `piece` moved here, to be merged with others.
  Shape operator()(const Shape& piece) const { return piece.Turned(0, yaw, 0).At(position); }
};

/// A child that shows `shape`.
SceneObject& Place(SceneObject& parent, std::string name, const Shape& shape, const Spot& spot = {});
/// The same, with a box collider round it.
SceneObject& PlaceSolid(SceneObject& parent, std::string name, const Shape& shape, const Spot& spot = {});
/// A small thing that the lower tiers draw only close by.
SceneObject& PlaceClutter(SceneObject& parent, std::string name, const Shape& shape, const Spot& spot = {});
/// An empty child that names a place.
Transform& Mark(SceneObject& parent, std::string name, const Spot& spot);
/// An empty child for fixed furniture, which the lower tiers leave out from afar.
SceneObject& AddFurnishings(SceneObject& parent, std::string name = "Furniture");
void AddColliders(SceneObject& object, const Blocks& blocks);
/// A warm light that never changes.
void AddLamplight(SceneObject& parent, Vec3 position, float intensity, float range);

}  // namespace quillory
