/*
 * Runs the panel shown after an arrest: it states the reason and offers ways to go on. Paying cash
 * or watching a rewarded ad keeps the player's progress; closing the panel resets it. Each way out
 * calls `SetPanels` to restart time and restore the HUD, and `ResetPlayerNGuard` to bring the
 * cell, the guard and the player back to a fresh start. The ad route finishes later, through its
 * own callback.
 */
#include "prison/outcome/CaughtUICanvas.h"

#include "core/GameManager.h"
#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvas.h"
#include "core/panels/UICanvases.h"
#include "core/player/PlayerController.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/state/GameConstants.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "prison/carpet/CarpetInteractable.h"
#include "prison/dirt/DirtManager.h"
#include "prison/guard/GuardManager.h"
#include "prison/lunch/LunchManager.h"
#include "prison/tools/ToolsManager.h"
#include "prison/tutorial/ObjectiveController.h"
#include "services/ads/AdsManager.h"
#include "services/reporting/Reports.h"
#include "services/rewards/Data_Orl.h"

namespace quillory {

void CaughtUICanvas::OnStart() {
  soundManager = Registry().SoundManager;
  uiCanvases = Registry().UICanvases;
  keepProgress_OnCash_Btn->onClick.Subscribe(*this, &CaughtUICanvas::KeepProgress_OnCash);
  keepProgress_OnReward_Btn->onClick.Subscribe(*this, &CaughtUICanvas::KeepProgress_OnReward);
  closeBtn->onClick.Subscribe(*this, &CaughtUICanvas::OnCloseClicked);
}

bool CaughtUICanvas::IsOpen() const { return uiCanvas->object.IsActiveSelf(); }

void CaughtUICanvas::Init() {
  // Time stays stopped until `SetPanels` sets it back to 1, so each way out of the panel has to go
  // through that method.
  Time::SetScale(0);
  const CaughtReasonData* shown = nullptr;
  switch (GameConstants::caughtReason.Get()) {
    case CaughtReason::CarpetOpen:
      shown = &caughtRD_CarpetOpen;
      break;
    case CaughtReason::DirtPresent:
      shown = &caughtRD_DirtPresent;
      break;
    case CaughtReason::ToolInHand:
      shown = &caughtRD_ToolInHand;
      break;
    case CaughtReason::NotInCell:
      shown = &caughtRD_NotInCell;
      break;
    case CaughtReason::None:
      break;  // Whatever the panel showed last.
  }
  // Null only for `None`, in which case the text and the picture are left untouched.
  if (shown) {
    caughtReasonTxt->SetText(shown->instStr);
    caughtReasonImg->sprite = shown->caughtSprite;
  }
  ReportDesignEvent("ArrestedPanel_Shown");
}

void CaughtUICanvas::KeepProgress_OnCash() {
  uiCanvases->VibrateAndSoundBttn(true);
  // Cash equal to the cost is enough. With less, nothing is charged and the panel stays open, so
  // the player can still choose the ad or close it.
  if (PrefsManager::playerCash < static_cast<float>(keepProgressCashCost)) {
    return EventManager::ShowTopHint("Not Enough Cash!", true, true);
  }
  // Paid before the panel closes and the world is reset, and `ResetPlayerProgress` is not called
  // on this path.
  PrefsManager::playerCash -= static_cast<float>(keepProgressCashCost);
  SetPanels();
  ResetPlayerNGuard();
  ReportSpend(keepProgressCashCost, Money::Cash, "KeepProgressCost");
  ReportDesignEvent("ArrestedPanel_KeepProgress_Cash");
}

void CaughtUICanvas::KeepProgress_OnReward() {
  // Its grant calls OnKeepPlayerProgressRewardClaimed. Without an ad the panel stays as it is.
  if (AdsManager::Instance && AdsManager::Instance->isAnyRewardedLoaded()) {
    // Set before the ad is shown, so that the grant can tell which reward was earned. Nothing is
    // reset yet; that waits for the claim.
    Data_Orl::RewardAdType = RewardedAdType::KeepProgress;
    AdsManager::Instance->ShowRewardedAd();
  }
  uiCanvases->VibrateAndSoundBttn(true);
}

// The second half of the ad route: the same steps as after a cash payment, without the charge.
void CaughtUICanvas::OnKeepPlayerProgressRewardClaimed() {
  SetPanels();
  ResetPlayerNGuard();
  ReportDesignEvent("ArrestedPanel_KeepProgress_Ad");
}

// Keeps the progress without a payment, an ad or a report of its own.
void CaughtUICanvas::KeepPlayerProgress() {
  SetPanels();
  ResetPlayerNGuard();
}

void CaughtUICanvas::OnCloseClicked() {
  SetPanels();
  Registry().InteractionManager->ResetRaycast();
  // This call is what sets closing apart from the other ways out. It runs before the player, the
  // guard and the tools are put back.
  ResetPlayerProgress();
  ResetPlayerNGuard();
  uiCanvases->VibrateAndSoundBttn(true);
  ReportDesignEvent("ArrestedPanel_Closed");
}

void CaughtUICanvas::ResetPlayerProgress() const { Registry().GameManager->ResetPlayerProgress(); }

// Clears the things a guard can arrest for, the open carpet, the dirt and the tool in hand, and
// then puts the guard and the player back. Stored progress is left to `ResetPlayerProgress`, so
// the paths that keep it can share this method.
void CaughtUICanvas::ResetPlayerNGuard() const {
  ReferenceManager& registry = Registry();
  PrefsManager::isPlayerArrested = 0;
  registry.CarpetInteractable->ResetCarpet();
  registry.DirtManager->Reset_DirtPresent();
  registry.ToolsManager->ResetTool();
  // The guard is optional here; without one, the remaining steps still run.
  if (const Ref<GuardManager> guard = registry.GuardManager) {
    guard->Reset_Player_ReInitialize_Guard();
    guard->EnablePlayerDoorInteractable();
  }
  registry.PlayerController->ReSetPlayerPosition();
  // Comes after the player has been moved, so the ray looks again from the new position.
  registry.InteractionManager->ResetRaycast();
  // An arrest can happen during lunch. The two lunch guards are activated after the general guard
  // reset, so their lunch state is the one that stands.
  if (PrefsManager::isLunchActive == 1) {
    registry.LunchManager->ActivatePrimaryGuardAtLunch();
    registry.LunchManager->ActivateSecondaryGuardAtLunch();
  }
}

// Whoever opened it, the whole HUD comes back: the money too.
void CaughtUICanvas::SetPanels() const {
  // Game time resumes before the HUD returns, so whatever there runs on game time can move again.
  Time::SetScale(1);
  Registry().UICanvases->OnOffCanvas(*uiCanvas, false, true, false);
  ObjectiveController::SlideBackIn();
}

}  // namespace quillory
