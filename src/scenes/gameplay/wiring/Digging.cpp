#include "scenes/gameplay/wiring/Digging.h"

#include "art/textures/Earths.h"
#include "core/GameManager.h"
#include "core/player/PlayerController.h"
#include "engine/render/Camera.h"
#include "engine/terrain/Terrain.h"
#include "prison/digging/RuntimeDig.h"
#include "scenes/gameplay/Layers.h"

namespace quillory {

RuntimeDig& BuildDigging(SceneObject& root, ReferenceManager& registry, Terrain& terrain) {
  registry.GameManager->digger = terrain;

  const Camera& view = *registry.PlayerController->playerCam;
  auto& dig = root.AddChild("Digging").Add<RuntimeDig>();
  dig.terrainRuntime = terrain;
  dig.mainCamera = registry.PlayerController->playerCam;
  dig.CamTransform = view.transform;
  dig.layerMask = view.PressableLayers().Without(Layers::kLoot);
  dig.firstTexture = {.textureIndex = static_cast<int>(Earth::Soil)};
  dig.secondTexture = {.toChangeFromY = -10, .textureIndex = static_cast<int>(Earth::Gravel)};
  // From eyes 1.6 m up, level ground is in reach wherever the view is more than 35 degrees down.
  dig.digDistanceRange = 35;
  dig.digDistanceBetweenRange = 2.8f;
  dig.digDistanceOutsideRange = 3.8f;
  dig.timeToAnim = 0.45f;
  dig.endDelay = 0.35f;
  dig.timeToDig = 0.15f;
  // Each swing carves a fifth of its tool's hole: the cup goes down some 11 cm a swing and the jackhammer 30, so the
  // drain is two hundred swings and more away, and every tool bought on the way is felt (docs/game/tuning.md).
  dig.opacity = 0.2f;
  dig.strOutOfDigArea = "Can't Dig Here!";
  return dig;
}

}  // namespace quillory
