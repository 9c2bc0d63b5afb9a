/*
 * Pays out the reward named by RewardAdType once an ad has been watched. OnFrame picks up the
 * raised flag and GiveRewardNow chooses the grant, which applies its effect and sends the reports.
 * Whoever requests the ad must set the reward type, and the source flags for money, beforehand,
 * since they are read only at payout.
 */
#include "services/rewards/Data_Orl.h"

#include <fmt/format.h>

#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "prison/energy/EnergyManager.h"
#include "prison/outcome/CaughtUICanvas.h"
#include "services/ads/AdsManager.h"
#include "services/providers/Providers.h"
#include "services/reporting/Reports.h"
#include "services/reporting/RevenueEventsReporter.h"

namespace quillory {
namespace {

// Sends the name before moving it into eventStr, which then holds the last design event.
void SendDesignEvent(std::string name) {
  ReportDesignEvent(name);
  Data_Orl::eventStr = std::move(name);
}

void SendAdEvent(std::string_view placement) {
  Providers::Current().designEvents->LogAdEvent(AdAction::RewardReceived, AdEventType::RewardedVideo, "Medius_Prime",
                                                placement);
}

/// The effect and its reports, for the two money rewards alike.
void GiveMoney(Money money, int amount, const std::string& source) {
  // Example: 10 cash from "Shop" sends the placement "Rewarded_Cash_Amount_10", the items
  // Rewarded, Cash and 10, and the design events "Rewarded_Cash" and "Rewarded_Cash_Shop".
  const std::string asset = money == Money::Cash ? "Cash" : "Currency";
  const std::string figure = std::to_string(amount);
  if (money == Money::Cash) {
    PrefsManager::playerCash += static_cast<float>(amount);
  } else {
    PrefsManager::currency += amount;
  }
  SendAdEvent(fmt::format("Rewarded_{}_Amount_{}", asset, figure));
  RevenueEventsReporter::ReportCustomEvent(AnalyticsType::GameData, {"Rewarded", asset, figure});
  SendDesignEvent("Rewarded_" + asset);
  SendDesignEvent(fmt::format("Rewarded_{}_{}", asset, source));
  ReportEarn(amount, money, source, Earned::Rewarded);
}

void GiveCurrency() {
  // The top bar wins if both flags are set; with neither, the source is the shop.
  Data_Orl::currencySource = Data_Orl::currencyTopBarBtn ? "TopBarButton"
                             : Data_Orl::currency3D      ? "Environment"
                                                         : "Shop";
  GiveMoney(Money::Currency, Data_Orl::currencyRewardAmount, Data_Orl::currencySource);
  // Cleared only after the source has been read, so that a later request which sets no flag is
  // reported as "Shop".
  Data_Orl::currency3D = false;
  Data_Orl::currencyTopBarBtn = false;
}

void GiveCash() {
  Data_Orl::cashSource = Data_Orl::cash3D ? "Environment" : "Shop";
  GiveMoney(Money::Cash, Data_Orl::cashRewardAmount, Data_Orl::cashSource);
  Data_Orl::cash3D = false;
}

void RefillEnergy() {
  if (ReferenceManager::Instance) Registry().EnergyManager->RestoreEnergyOnAd();
  SendAdEvent("Rewarded_Refill_Energy");
  RevenueEventsReporter::ReportCustomEvent(AnalyticsType::GameData, {"Rewarded", "RefillEnergy"});
  SendDesignEvent("Rewarded_RefillEnergy");
}

void KeepProgress() {
  if (!ReferenceManager::Instance) return;
  if (const Ref<CaughtUICanvas> caught = Registry().UICanvases->caughtUICanvas) {
    caught->OnKeepPlayerProgressRewardClaimed();
  }
  SendAdEvent("Rewarded_KeepProgress");
  RevenueEventsReporter::ReportCustomEvent(AnalyticsType::GameData, {"Rewarded", "KeepProgress"});
  SendDesignEvent("Rewarded_KeepProgress");
}

}  // namespace

void Data_Orl::OnFrame() {
  if (!GiveReward) return;
  // Lowered before the grant, so a reward raised while the grant runs is kept for the next frame
  // and not wiped.
  GiveReward = false;
  GiveRewardNow();
}

void Data_Orl::GiveRewardNow() {
  switch (RewardAdType.Get()) {
    case RewardedAdType::Currency:
      GiveCurrency();
      break;
    case RewardedAdType::RefillEnergy:
      RefillEnergy();
      break;
    case RewardedAdType::KeepProgress:
      KeepProgress();
      break;
    case RewardedAdType::Cash:
      GiveCash();
      break;
  }
  // Runs after the grant, whichever reward was paid.
  if (AdsManager::Instance) AdsManager::Instance->TriggerAdBreakAds();
}

std::string Data_Orl::GetRewardedAdTypeEvent() { return RewardedAdTypeName(RewardAdType.Get()); }

}  // namespace quillory
