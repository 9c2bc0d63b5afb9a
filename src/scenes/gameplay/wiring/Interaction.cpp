/*
 * Sets up how the player finds and highlights things: a manager that looks through the player's
 * camera, and outlines for whatever can be pressed. BuildInteraction needs the player in the
 * registry and then enters its own manager there.
 */
#include "scenes/gameplay/wiring/Interaction.h"

#include "art/ui/Icons.h"
#include "core/interaction/InteractionManager.h"
#include "core/player/PlayerController.h"
#include "engine/render/Camera.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/wiring/Player.h"

namespace quillory {

void BuildInteraction(SceneObject& root, ReferenceManager& registry) {
  auto& interaction = root.AddChild("Interaction").Add<InteractionManager>();
  interaction.mainCamera = registry.PlayerController->playerCam;
  // What can be looked at is what can be pressed.
  interaction.allInteractable = interaction.mainCamera->PressableLayers();
  // Layers are handed over by name here, not as masks.
  interaction.groundLayerMaskName = Layers::kGround.Name();
  interaction.storeInteriorLayerMaskName = Layers::kStoreInterior.Name();
  interaction.inDigBaseHeight = kInTunnelHeight;
  interaction.defaultActionIcon = Icons::Hand();
  interaction.digActionIcon = Icons::Shovel();
  registry.InteractionManager = interaction;
}

OutlineState& AddOutline(SceneObject& object) {
  auto& state = object.Add<OutlineState>();
  // The outline must be linked before the state is switched off in the next step, which acts on
  // it.
  state.myOutline = object.Add<Outline>();
  state.MyOutlineState(false);
  return state;
}

}  // namespace quillory
