/*
 * Keeps one ad of each kind from the second network in a slot and replaces it after use. Loading
 * starts when the provider reports that it is initialized; Load empties a slot, and Hold fills it
 * and ties the ad's closing or failed showing to the next Load. Show hands over a held ad, and its
 * reward callback only raises a flag, which OnFrame turns into the reward. Paid events go to the
 * attribution reporter.
 */
#include "services/ads/SecondAdNetworkController.h"

#include "core/prefs/PrefsManager.h"
#include "engine/platform/NumberFormat.h"
#include "services/AppSettings.h"
#include "services/ads/AdsManager.h"
#include "services/providers/Providers.h"
#include "services/reporting/AttributionReporter.h"
#include "services/rewards/Data_Orl.h"

namespace quillory {
namespace {

struct KindReport {
  const char* unitName;
  const char* format;
  bool isRewarded;
};

KindReport ReportOf(SecondAdKind kind) {
  switch (kind) {
    case SecondAdKind::Interstitial:
      return {"Secundo_Inter", "Interstitial", false};
    case SecondAdKind::Rewarded:
      return {"Secundo_Rewarded", "Rewarded", true};
    case SecondAdKind::RewardedInterstitial:
      // Shares its format with the rewarded ad, so only the unit name tells the two apart in a
      // report.
      return {"Secundo_RewardedInter", "Rewarded", true};
  }
  // Reached only by a value outside the enumerators.
  return {"NULL", "NULL", false};
}

}  // namespace

SecondAdNetworkProvider* SecondAdNetworkController::Sdk() { return Providers::Current().secondAdNetwork.get(); }

void SecondAdNetworkController::OnStart() {
  object.KeepAcrossScenes();
  const AppSettings& settings = AppSettings::Current();
  // An ID that is already set wins; the settings fill only the empty ones.
  if (interstitialID.empty()) interstitialID = settings.Get<std::string>("ads.secondNetwork.interstitialId");
  if (rewardAdUnitId.empty()) rewardAdUnitId = settings.Get<std::string>("ads.secondNetwork.rewardedId");
  if (rewardInterstitialAdUnitId.empty())
    rewardInterstitialAdUnitId = settings.Get<std::string>("ads.secondNetwork.rewardedInterstitialId");
  if (!Sdk()) return;
  Sdk()->Configure(true, true);
  // The loads wait for this callback. It may come after the controller has gone, hence the
  // reference that is tested first.
  Sdk()->Initialize([self = Ref<SecondAdNetworkController>(*this)] {
    if (!self) return;
    self->RequestAndLoadInterstitialAd();
    self->RequestAndLoadRewardedAd();
    self->RequestAndLoadRewardedInterstitialAd();
  });
}

// Each flag is lowered before its reward is handed on, so one showing pays once. If both are up,
// this frame pays the rewarded ad and the next one the rewarded interstitial.
void SecondAdNetworkController::OnFrame() {
  if (giveReward) {
    giveReward = false;
    Data_Orl::RewardedAdWatched();
  } else if (giveRewardInter) {
    giveRewardInter = false;
    Data_Orl::RewardedAdWatched();
  }
}

// Returns the slot itself and not a copy, so that Load can empty it and Hold can fill it.
std::shared_ptr<SecondNetworkAd>& SecondAdNetworkController::Held(SecondAdKind kind) {
  if (kind == SecondAdKind::Interstitial) return interstitialAd;
  return kind == SecondAdKind::Rewarded ? rewardedAd : rewardedInterstitialAd;
}

const std::string& SecondAdNetworkController::UnitOf(SecondAdKind kind) const {
  if (kind == SecondAdKind::Interstitial) return interstitialID;
  return kind == SecondAdKind::Rewarded ? rewardAdUnitId : rewardInterstitialAdUnitId;
}

void SecondAdNetworkController::Load(SecondAdKind kind) {
  // The slot is emptied before the old ad is destroyed and stays empty until a load succeeds. In
  // the meantime the availability checks answer false.
  if (std::shared_ptr<SecondNetworkAd> old = std::exchange(Held(kind), nullptr)) old->Destroy();
  if (!Sdk()) return;
  Sdk()->Load(kind, UnitOf(kind),
              [self = Ref<SecondAdNetworkController>(*this), kind](std::shared_ptr<SecondNetworkAd> ad,
                                                                   const std::string& /*error*/) {
                // A failed load waits for the next request.
                if (self && ad) self->Hold(kind, std::move(ad));
              });
}

// Both ways a showing can end, closing and failing, lead back to Load, which destroys this ad and
// requests the next of the same kind. The handlers are attached before the ad enters its slot, so
// a held ad always has them.
void SecondAdNetworkController::Hold(SecondAdKind kind, std::shared_ptr<SecondNetworkAd> ad) {
  ad->OnAdClosed.Subscribe(*this, [this, kind] { Load(kind); });
  ad->OnAdShowFailed.Subscribe(*this, [this, kind](const std::string&) { Load(kind); });
  ad->OnAdPaid.Subscribe(*this, [this, kind](const PaidValue& value) { ReportPaid(kind, value); });
  Held(kind) = std::move(ad);
}

void SecondAdNetworkController::RequestAndLoadInterstitialAd() { Load(SecondAdKind::Interstitial); }
void SecondAdNetworkController::RequestAndLoadRewardedAd() { Load(SecondAdKind::Rewarded); }
void SecondAdNetworkController::RequestAndLoadRewardedInterstitialAd() { Load(SecondAdKind::RewardedInterstitial); }
void SecondAdNetworkController::DestroyInterstitialAd() {
  if (std::shared_ptr<SecondNetworkAd> old = std::exchange(interstitialAd, nullptr)) old->Destroy();
}

bool SecondAdNetworkController::IsInterstitialAvailable() const {
  return interstitialAd && interstitialAd->CanShowAd();
}

bool SecondAdNetworkController::IsLoaded(SecondAdKind kind) {
  const std::shared_ptr<SecondNetworkAd>& ad = Held(kind);
  if (ad && ad->CanShowAd()) return true;
  Load(kind);
  return false;
}

bool SecondAdNetworkController::isRewardedAdLoaded() { return IsLoaded(SecondAdKind::Rewarded); }
bool SecondAdNetworkController::isRewardedIntLoaded() { return IsLoaded(SecondAdKind::RewardedInterstitial); }

bool SecondAdNetworkController::Show(SecondAdKind kind) {
  // A copy of the pointer, not a reference to the slot: Load may empty the slot through the ad's
  // own events, and the ad must outlive the call to Show.
  const std::shared_ptr<SecondNetworkAd> ad = Held(kind);
  if (!ad || !ad->CanShowAd()) {
    Load(kind);
    return false;
  }
  switch (kind) {
    case SecondAdKind::Interstitial:
      // The rewarded kinds do not raise the flag here; AdsManager's rewarded chain does so before
      // it calls them.
      AdsManager::isInterstitialAdPresent = true;
      ad->Show(nullptr);
      break;
    case SecondAdKind::Rewarded:
      ad->Show([self = Ref<SecondAdNetworkController>(*this)] {
        if (self) self->giveReward = true;
      });
      break;
    case SecondAdKind::RewardedInterstitial:
      ad->Show([self = Ref<SecondAdNetworkController>(*this)] {
        if (self) self->giveRewardInter = true;
      });
      break;
  }
  return true;
}

bool SecondAdNetworkController::ShowRewardAd() { return Show(SecondAdKind::Rewarded); }
bool SecondAdNetworkController::ShowRewardedInterstitialAd() { return Show(SecondAdKind::RewardedInterstitial); }
bool SecondAdNetworkController::ShowInterstitialAd() { return Show(SecondAdKind::Interstitial); }

void SecondAdNetworkController::ReportPaid(SecondAdKind kind, const PaidValue& value) {
  if (AttributionReporter::Instance) AttributionReporter::Instance->SendSecondNetworkRevEvent(value);
  // For example, 12500 micro-units become 0.0125.
  revenue = static_cast<float>(value.microUnits) / 1e6f;
  const KindReport report = ReportOf(kind);
  // The placement is the name of the current reward type for the two rewarded kinds and the text
  // "NULL" for an interstitial. The invariant culture keeps the decimal separator of the revenue
  // the same in every device language.
  AttributionReporter::Report_Ad_Impression(
      {.level = PrefsManager::currentDay,
       .hour = static_cast<DayPart>(AdsManager::GetCurrentGameHour()),
       .platform = "Simple_Secundo",
       .source = "Vendra Secundo",
       .unitName = report.unitName,
       .format = report.format,
       .placement = report.isRewarded ? RewardedAdTypeName(Data_Orl::RewardAdType) : "NULL",
       .revenue = NumberFormat::Shortest(static_cast<float>(revenue), Culture::Invariant),
       .currency = value.currency});
}

}  // namespace quillory
