#include "services/rewards/BankUI.h"

#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvas.h"
#include "core/panels/UICanvases.h"
#include "core/registry/ReferenceManager.h"
#include "core/state/GameConstants.h"
#include "services/ads/AdsManager.h"
#include "services/rewards/Data_Orl.h"

namespace quillory {
namespace {

void ShowRewardedAd(RewardedAdType reward) {
  Data_Orl::RewardAdType = reward;
  if (AdsManager::Instance) AdsManager::Instance->ShowRewardedAd();
}

/// Opens or closes it as a panel that pops, where it is one; else it only shows or hides.
void SetShown(SceneObject& panel, bool shown) {
  if (UICanvas* pops = panel.Find<UICanvas>()) {
    Registry().UICanvases->NewCanvasState(*pops, shown, true, true);
  } else {
    panel.SetActive(shown);
  }
}

}  // namespace

bool BankUI::IsOpen() const { return mainPanel->IsActiveSelf(); }

void BankUI::Open() {
  // While a lunch game is played its own panels hold the screen and the interaction ray.
  if (IsOpen() || GameConstants::isPlayingMiniGame) return;
  Registry().UICanvases->VibrateAndSoundBttn(true);
  Registry().InteractionManager->ResetAndOffRaycast();
  Time::SetScale(0);
  SetShown(*mainPanel, true);
}

void BankUI::OnRewardedPressed_Currency() {
  Registry().UICanvases->VibrateAndSoundBttn(true);
  Data_Orl::currency3D = false;
  Data_Orl::currencyTopBarBtn = false;
  ShowRewardedAd(RewardedAdType::Currency);
}

void BankUI::OnRewardedPressed_Cash() {
  Registry().UICanvases->VibrateAndSoundBttn(true);
  Data_Orl::cash3D = false;
  ShowRewardedAd(RewardedAdType::Cash);
}

void BankUI::OnBackPressed() {
  Registry().UICanvases->VibrateAndSoundBttn(true);
  Time::SetScale(1);
  SetShown(*mainPanel, false);
  Registry().InteractionManager->ResetRaycast();
}

}  // namespace quillory
