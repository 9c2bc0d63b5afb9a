/*
 * Answers a tap on a pickup by requesting a rewarded ad; the payout itself happens later, in
 * Data_Orl.
 */
#include "services/rewards/RewardedInteractable.h"

#include "core/hints/HintCanvas.h"
#include "core/panels/UICanvases.h"
#include "core/registry/ReferenceManager.h"
#include "core/state/GameConstants.h"
#include "services/ads/AdsManager.h"
#include "services/rewards/Data_Orl.h"

namespace quillory {

bool RewardedInteractable::IsAvailable() const { return !GameConstants::IsToolInHand(); }

void RewardedInteractable::OnInteracted() {
  Registry().UICanvases->hintCanvas->HideHint();
  // The source and the reward type must be set before the ad is shown, because the payout reads
  // both.
  MarkSource();
  Data_Orl::RewardAdType = reward;
  if (AdsManager::Instance) AdsManager::Instance->ShowRewardedAd();
}

}  // namespace quillory
