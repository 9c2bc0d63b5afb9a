#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace quillory {

class Animator;
class Label;
class TreasureBoxInteractable;

/// The storage room across the corridor. Once the chest is opened, its shutter is up and its stock is out whenever the
/// player is out of his cell.
class WarehouseManager : public Component {
 public:
  bool isDebug = false;
  Ref<Label> commodeUpdateTMP;  ///< These two show what the debug entries changed, with `isDebug`.
  Ref<Label> toolUpdateTMP;
  Link<Animator> warehouseDoorAnim;  ///< With the triggers "OpenDoor" and "CloseDoor".
  std::vector<Ref<SceneObject>> wareHouseItems;
  float updateInterval = 0.5f;  ///< Game seconds between two looks at where the player is.
  Link<SceneObject> cameraObj;  ///< The cut-scene's camera.
  Ref<SceneObject> decorateTutCards;
  Link<SceneObject> treasureBoxObj;
  Link<TreasureBoxInteractable> treasureBoxInteractable;

  /// Shows or hides the buried chest.
  void ActivateTreasureBox(bool state) const;
  /// The chest was opened: the game stands still while the shutter rolls up, then the warehouse panel opens.
  void ShowCutscene();
  void ManageCutsceneCam(bool state) const;
  void CheckPlayer_SetWareHouseState();
  /// Shutter down and stock away.
  void OnPlayerEnterCell() const;
  /// Shutter up and stock out.
  void OnPlayerExitCell() const;

  // Debug entries, for trying the warehouse's displays.
  void ReadyForWarehouseTesting() const;
  void ShuffleUpdateCommode() const;
  void ShuffleUpdateTool() const;

 private:
  void OnStart() override;
  void OnFrame() override;
  Routine Cutscene();
  void ShowItems(bool shown) const;
  void ShowDebugLabels() const;

  float timer = 0;
  bool playerCellState = false;
  bool lastPlayerCellState = false;
  RoutineSlot cutscene;
};

}  // namespace quillory
