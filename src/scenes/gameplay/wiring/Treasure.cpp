#include "scenes/gameplay/wiring/Treasure.h"

#include "core/panels/UICanvases.h"
#include "core/player/PlayerController.h"
#include "engine/render/Camera.h"
#include "prison/warehouse/WarehouseManager.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/panels/WarehousePanel.h"
#include "scenes/gameplay/rooms/Corridor.h"
#include "scenes/gameplay/rooms/Warehouse.h"
#include "scenes/gameplay/tunnel/TreasureBox.h"

namespace quillory {
namespace {

/// In the corridor by the cell's bars, a little to the side, so that the sign and the whole doorway are in view.
constexpr Vec3 kCutsceneEye{2.3f, 1.75f, -1.1f};
constexpr Vec3 kCutsceneTarget{-0.2f, 1.55f, kSouthFront};

/// The chest waits hidden until the objective chain comes to it; an opened chest stays gone after a restart.
class ChestHidden : public Component {
 public:
  Link<WarehouseManager> warehouse;

 private:
  void OnWake() override { warehouse->ActivateTreasureBox(false); }
};

/// The player's hands are drawn over whichever camera is live, so they are put away while this one is.
class HandsAway : public Component {
 public:
  Ref<Camera> hands;

 private:
  void OnEnable() override {
    handsWereShown = hands->IsEnabled();
    hands->SetEnabled(false);
  }
  void OnDisable() override {
    if (hands) hands->SetEnabled(handsWereShown);
  }

  bool handsWereShown = true;
};

SceneObject& AddCutsceneCamera(SceneObject& parent, Camera& hands) {
  SceneObject& object = parent.AddChild("CutsceneCamera", kCutsceneEye, LookRotation(kCutsceneTarget - kCutsceneEye));
  object.Add<HandsAway>().hands = hands;
  auto& camera = object.Add<Camera>();
  camera.fieldOfView = 55;
  camera.layers = LayerMask::All().Without(Layers::kTools);
  camera.pressThroughLayers = {Layers::kPlayer, Layers::kZones};
  object.SetActive(false);
  return object;
}

}  // namespace

void BuildTreasure(SceneObject& root, ReferenceManager& registry, const Warehouse& warehouse) {
  SceneObject& treasure = root.AddChild("Treasure");
  auto& manager = treasure.Add<WarehouseManager>();
  manager.warehouseDoorAnim = warehouse.shutterAnimator;
  manager.wareHouseItems = {warehouse.stock};
  warehouse.stock->SetActive(false);  // As for a player in his cell.
  manager.cameraObj = AddCutsceneCamera(treasure, *registry.PlayerController->toolsCam);

  TreasureBoxInteractable& box = BuildTreasureBox(treasure);
  manager.treasureBoxObj = box.object;
  manager.treasureBoxInteractable = box;
  treasure.Add<ChestHidden>().warehouse = manager;

  registry.WarehouseManager = manager;
  registry.UICanvases->warehouseCanvasUI = BuildWarehousePanel(root);
}

}  // namespace quillory
