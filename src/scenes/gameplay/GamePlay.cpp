#include "scenes/gameplay/GamePlay.h"

#include "art/sky/Skies.h"
#include "core/registry/ReferenceManager.h"
#include "engine/render/Environment.h"
#include "scenes/Services.h"
#include "scenes/gameplay/hud/Hud.h"
#include "scenes/gameplay/rooms/CellBlock.h"
#include "scenes/gameplay/rooms/Yard.h"
#include "scenes/gameplay/rooms/hall/LunchHall.h"
#include "scenes/gameplay/tunnel/Underground.h"
#include "scenes/gameplay/wiring/Digging.h"
#include "scenes/gameplay/wiring/Interaction.h"
#include "scenes/gameplay/wiring/Managers.h"
#include "scenes/gameplay/wiring/Player.h"
#include "scenes/gameplay/wiring/Settings.h"
#include "scenes/gameplay/wiring/Tools.h"

namespace quillory {
namespace {

/// Sun and moon stand behind the cells, and shine in at their windows.
void BuildEnvironment(SceneObject& root) {
  auto& environment = root.AddChild("Environment").Add<Environment>();
  environment.day.sunDirection = {-0.3f, -0.56f, -0.77f};
  environment.night.sunDirection = {0.22f, -0.6f, -0.77f};
  environment.daySky = DaySky();
  environment.nightSky = NightSky(environment.night.sunDirection);
}

}  // namespace

void BuildGamePlay(SceneObject& root) {
  BuildServices(root);
  ReferenceManager& registry = BuildManagers(root);
  BuildHud(root, registry);
  BuildEnvironment(root);
  SceneObject& block = root.AddChild("Block");
  const CellBlock rooms = BuildCellBlock(block);
  registry.allEnvRoofs = rooms.roofs;
  registry.allEnvRoofs.push_back(BuildLunchHall(block).shell.roof);
  BuildYard(root);
  const Underground underground = BuildUnderground(root);
  BuildPlayer(root, registry);
  BuildInteraction(root, registry);
  BuildTools(root, registry, rooms.playerCell);
  BuildDigging(root, registry, *underground.terrain);
  BuildSettings(root, registry);
}

}  // namespace quillory
