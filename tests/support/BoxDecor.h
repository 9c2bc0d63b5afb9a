#pragma once

#include <optional>

#include "art/kit/Solids.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "prison/decor/Decor.h"
#include "prison/decor/DecorInteractable.h"
#include "prison/decor/FurnitureMesh.h"
#include "prison/decor/PlacementComponents.h"
#include "prison/decor/PlacementGrid.h"
#include "scenes/gameplay/wiring/Interaction.h"

namespace quillory {

/// Makes `decor`'s object a plain box of `size` that stands for a piece of decor: its solid body and look (on `layer`
/// when one is given), the helpers shown while it is held, resting at `floorY`, and the point that picks it up.
inline void BuildBoxDecor(Decor& decor, Vec3 size, float floorY, Vec2 gridSize,
                          std::optional<Layer> layer = std::nullopt) {
  SceneObject& piece = decor.object;
  SceneObject& body = piece.AddChild("Body");
  body.Add<BoxCollider>(size);
  if (layer) body.SetLayer(*layer);
  MeshRenderer& look = body.Add<MeshRenderer>(Box(size).ToModel());

  SceneObject& helpers = piece.AddChild("Helpers");
  PlacementComponents& components = helpers.Add<PlacementComponents>();
  components.furnitureMeshrenderers = {look};
  components.placementFurnitureBounds =
      helpers.AddChild("Bounds").Add<MeshRenderer>(Model{{}, Bounds::Around({}, size)});
  PlacementGrid& grid = helpers.AddChild("Grid").Add<PlacementGrid>();
  grid.groundGridMeshRend = grid.object.Add<MeshRenderer>(Box({gridSize.x, 0.01f, gridSize.y}).ToModel());
  components.placementRackGrid = grid;
  components.placementRackYPos = floorY;
  helpers.SetActive(false);
  decor.placementComponents = components;

  SceneObject& point = piece.AddChild("Point");
  BoxCollider& collider = point.Add<BoxCollider>(size + Vec3(0.02f));
  auto& interactable = AddInteractionPoint<DecorInteractable>(point);
  interactable.decor = decor;
  interactable.furnitureMesh = point.Add<FurnitureMesh>();
  interactable.furnitureMesh->myCollider = collider;
  decor.decorInteractable = interactable;
}

}  // namespace quillory
