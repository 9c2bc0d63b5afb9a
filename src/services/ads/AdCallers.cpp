#include "services/ads/AdCallers.h"

#include "core/hints/SSTools.h"
#include "core/panels/UICanvases.h"
#include "services/ads/AdsManager.h"
#include "services/rewards/Data_Orl.h"

namespace quillory {

void BannerCaller::OnEnable() {
  if (AdsManager::Instance) AdsManager::Instance->ShowBanner();
}

void InterstitialCaller::OnEnable() {
  if (AdsManager::Instance) AdsManager::Instance->ShowInterstitial();
}

void RewardedCaller::ShowRewardedAd() const {
  if (const Ref<UICanvases> canvases = UICanvases::Instance()) canvases->VibrateAndSoundBttn(true);
  Data_Orl::RewardAdType = rewardedAdType;
  // Only the mediation network is asked here, so a second network's ad alone still gives the toast.
  if (!AdsManager::Instance || !AdsManager::Instance->isAnyRewardedLoaded()) {
    SSTools::ShowMessage(AdsManager::kNoAdMessage, SSTools::Position::bottom, SSTools::Time::threeSecond);
    return;
  }
  if (rewardedAdType == RewardedAdType::Currency) Data_Orl::currencyTopBarBtn = true;
  AdsManager::Instance->ShowRewardedAd();
}

}  // namespace quillory
