/*
 * Turns each row of the tool table into a model once, then uses that list three times: for the
 * arms in the tools camera's view, for the prefabs, and for the places where tools lie in the
 * cell. Models and rows are matched by position alone, so both walks over ToolTable must give the
 * same rows in the same order. The rig hangs from the player's toolsCam, so the player has to be
 * registered first.
 */
#include "scenes/gameplay/wiring/Tools.h"

#include "art/tools/ToolRig.h"
#include "art/ui/Icons.h"
#include "core/player/PlayerController.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "prison/tools/BedInteractable.h"
#include "prison/tools/DoDig.h"
#include "prison/tools/MyTool.h"
#include "prison/tools/ToolArms.h"
#include "prison/tools/ToolsManager.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/rooms/PlayerCell.h"
#include "scenes/gameplay/tables/ToolTable.h"
#include "scenes/gameplay/wiring/Interaction.h"

namespace quillory {
namespace {

// The lambda holds its own model, load and scale, because the template outlives the list of
// models, which is gone when BuildTools returns.
Template PrefabOf(const std::string& name, const ToolModel& tool) {
  return {name, [model = tool.shape.ToModel(), load = tool.load, loadScale = tool.loadScale](SceneObject& object) {
            object.Add<MeshRenderer>(model);
            auto& places = object.Add<MyTool>();
            places.dirtPilePos = object.AddChild("DirtPilePos", load).transform;
            places.dirtPilePos->SetLocalScale(loadScale);
            places.particlesPos = object.AddChild("ParticlesPos", load).transform;
          }};
}

/// The pose in which the tool lies across `spot`, with its middle over it.
Transform& AddLyingPlace(Transform& spot, const ToolModel& tool) {
  // Measured after turning, since the roll changes which point is lowest. If the turned bounds
  // have their middle at x = 0.2, z = 0.1 and their bottom at y = -0.03, the offset is (-0.2,
  // 0.03, -0.1).
  const Quat lying = Euler(0, 90, tool.lyingRoll);
  const Bounds bounds = tool.shape.Turned(lying).Measure();
  return spot.object.AddChild("ToolPlace", -Flat(bounds.Center()) - kUp * bounds.min.y, lying).transform;
}

ToolRig AddArms(SceneObject& view, const std::vector<ToolModel>& models) {
  ToolRig rig = BuildToolRig(view, models);
  // Has to follow BuildToolRig, so that the parts it made get the layer too. On another layer the
  // tools camera would not draw them.
  rig.object->SetLayerWithChildren(Layers::kTools);
  rig.object->Add<DoDig>();
  auto& arms = rig.object->Add<ToolArms>();
  arms.arms = rig.arms;
  arms.lowered = {0.05f, -0.5f, -0.1f};
  return rig;
}

}  // namespace

void BuildTools(SceneObject& root, ReferenceManager& registry, const PlayerCell& cell) {
  std::vector<ToolModel> models;
  for (const ToolRow& row : ToolTable()) models.push_back(row.model());
  const ToolRig rig = AddArms(registry.PlayerController->toolsCam->object, models);

  auto& tools = root.AddChild("Tools").Add<ToolsManager>();
  tools.toolsObject = rig.object;
  tools.toolAnim = rig.animator;
  tools.toolHideSpeed = 0.5f;
  // front() needs at least one row in the tool table.
  tools.toolsFirstTimePos = AddLyingPlace(*cell.besideThePlate, models.front());
  for (int index = 0; const ToolRow& row : ToolTable()) {
    tools.toolsLevels.push_back({.index = index,
                                 .name = row.name,
                                 .diggingPower = row.diggingPower,
                                 .radius = row.radius,
                                 .maxDistPileSize = row.maxDistPileSize,
                                 .maxDig = row.maxDig,
                                 .toolPrefab = PrefabOf(row.name, models[index]),
                                 .toolsHandPos = rig.toolPlace,
                                 .toolsHiddenPos = AddLyingPlace(*cell.underTheBed, models[index])});
    // Comes last because the index picks this row's model twice above, and it is also the level's
    // place in toolsLevels.
    ++index;
  }
  registry.ToolsManager = tools;
  registry.BedInteractable = AddInteractionPoint<BedInteractable>(*cell.bed, Icons::Shovel());
}

}  // namespace quillory
