/*
 * Moves the warehouse's shutter and stock in two ways: a poll in game time follows the player in
 * and out of his cell, and a cut-scene in real time plays when the chest is opened. Both look at
 * the opened state in the prefs; until it is set, the poll keeps the room shut. The cut-scene
 * stops game time and with it the poll, which goes on once the panel shown at the end is closed.
 */
#include "prison/warehouse/WarehouseManager.h"

#include <fmt/format.h>

#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "prison/guard/PlayerBoundsChecker.h"
#include "prison/merchant/SkinsManager.h"
#include "prison/tools/ToolsManager.h"
#include "prison/warehouse/WarehouseCanvasUI.h"

namespace quillory {
namespace {

// The highest commode level, not the number of levels: 0 to 4 makes five.
constexpr int kLastCommodeLevel = 4;

// Real seconds, since the game stands still meanwhile.
constexpr float kChestSeconds = 2;   ///< The lid lifts on the gold.
constexpr float kCameraSeconds = 1;  ///< The shutter, still down.
constexpr float kDoorSeconds = 2;    ///< It rolls up.

// 1 is what both TreasureBoxInteractable::ChangeAnim and ReadyForWarehouseTesting write.
bool IsTreasureOpened() { return PrefsManager::isTreasureState == 1; }

}  // namespace

void WarehouseManager::OnStart() {
  ManageCutsceneCam(false);
  if (isDebug) ShowDebugLabels();
}

void WarehouseManager::OnFrame() {
  timer += Time::Delta();
  if (timer < updateInterval) return;
  // The surplus is dropped, not carried over: at 0.2 seconds a frame and an interval of 0.5, the
  // look comes on the third frame, at 0.6, and the count starts again from 0.
  timer = 0;
  CheckPlayer_SetWareHouseState();
}

void WarehouseManager::ActivateTreasureBox(bool state) const { treasureBoxObj->SetActive(state); }

void WarehouseManager::ShowCutscene() { cutscene.Restart(*this, Cutscene()); }

Routine WarehouseManager::Cutscene() {
  // No step of this routine sets the scale back. WarehouseCanvasUI::HideUI does, when the player
  // closes the panel opened below, and it also switches the cut-scene's camera off.
  Time::SetScale(0);
  Registry().SoundManager->PlayTreasureChestOpen();
  // The stock goes out before the camera changes, so it is already in place when the shutter
  // rises.
  if (IsTreasureOpened()) ShowItems(true);
  co_await RealSeconds(kChestSeconds);

  treasureBoxObj->SetActive(false);
  ManageCutsceneCam(true);
  co_await RealSeconds(kCameraSeconds);

  warehouseDoorAnim->SetTrigger("OpenDoor");
  Registry().SoundManager->PlayCellDoorOpenSound();
  co_await RealSeconds(kDoorSeconds);

  UICanvases& canvases = *Registry().UICanvases;
  canvases.NewCanvasState(*canvases.warehouseCanvasUI->uiCanvas, true, true, false);
}

void WarehouseManager::ManageCutsceneCam(bool state) const { cameraObj->SetActive(state); }

void WarehouseManager::CheckPlayer_SetWareHouseState() {
  // Until the chest is opened, each look shuts the room again, wherever the player is, and leaves
  // `lastPlayerCellState` alone.
  if (!IsTreasureOpened()) return OnPlayerEnterCell();
  playerCellState = Registry().PlayerBoundsChecker->isPlayerInCell();
  // The triggers are set on a change only, not at each look. The last state starts as false, so
  // the first look after the opening acts if the player is in his cell and leaves the room as it
  // is if he is out.
  if (playerCellState == lastPlayerCellState) return;
  lastPlayerCellState = playerCellState;
  playerCellState ? OnPlayerEnterCell() : OnPlayerExitCell();
}

void WarehouseManager::OnPlayerEnterCell() const {
  warehouseDoorAnim->SetTrigger("CloseDoor");
  ShowItems(false);
}

void WarehouseManager::OnPlayerExitCell() const {
  warehouseDoorAnim->SetTrigger("OpenDoor");
  ShowItems(true);
}

void WarehouseManager::ShowItems(bool shown) const {
  for (const Ref<SceneObject>& item : wareHouseItems) item->SetActive(shown);
}

void WarehouseManager::ReadyForWarehouseTesting() const { PrefsManager::isTreasureState = 1; }

void WarehouseManager::ShuffleUpdateCommode() const {
  const int level = PrefsManager::GetSkinType(SkinType::Commode);
  // Goes round through the levels: 3 becomes 4, and 4 becomes 0.
  PrefsManager::SetSkinType(SkinType::Commode, level >= kLastCommodeLevel ? 0 : level + 1);
  ShowDebugLabels();
  if (const Ref<SkinsManager>& skins = Registry().SkinsManager) skins->ShowInteractable(SkinType::Commode);
}

void WarehouseManager::ShuffleUpdateTool() const {
  ToolsManager& tools = *Registry().ToolsManager;
  tools.HideTool(false);
  const int next = PrefsManager::currentTool + 1;
  // Wraps at the end of `toolsLevels`: with three levels, tool 1 is followed by 2, and 2 by 0.
  // `std::ssize` is signed like `next`, so the comparison does not mix signs.
  PrefsManager::currentTool = next < std::ssize(tools.toolsLevels) ? next : 0;
  tools.TakeUpgradedToolInHand();
  ShowDebugLabels();
}

void WarehouseManager::ShowDebugLabels() const {
  // Either label may be unset, and the Shuffle entries come here whether or not `isDebug` is on,
  // so each is checked.
  if (commodeUpdateTMP)
    commodeUpdateTMP->SetText(fmt::format("Commode: {}", PrefsManager::GetSkinType(SkinType::Commode)));
  if (toolUpdateTMP) toolUpdateTMP->SetText(fmt::format("Tool: {}", PrefsManager::currentTool.Get()));
}

}  // namespace quillory
