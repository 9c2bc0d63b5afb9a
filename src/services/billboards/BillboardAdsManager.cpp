/*
 * Switches the billboards on or off and connects them to the in-world ad service. At the start it
 * checks the saved switches, then gives the service its consent, camera and listeners before
 * initializing it with the placements found in the scene. Each expansion bought afterwards updates
 * which billboard groups are active. Impressions come back through the listeners and are passed to
 * the analytics, attribution and revenue reporters.
 */
#include "services/billboards/BillboardAdsManager.h"

#include "core/prefs/PrefsManager.h"
#include "engine/app/Log.h"
#include "engine/platform/NumberFormat.h"
#include "prison/merchant/MerchantManager.h"
#include "services/billboards/BillboardPlacement.h"
#include "services/providers/Providers.h"
#include "services/reporting/AnalyticsManager.h"
#include "services/reporting/AttributionReporter.h"
#include "services/reporting/CustomEventReporter.h"
#include "services/reporting/RevenueEventsReporter.h"

namespace quillory {
namespace {

/// A scene without billboards may have none.
InWorldAdsProvider* Service() { return Providers::Current().inWorldAds.get(); }

void ReportStatus(const InWorldPlacement& placement, const char* status) {
  CustomEventReporter::Report_BillboardAdStatus(placement.id, placement.format, status);
}

}  // namespace

// Both saved values must be exactly 1. InitializeBillboards tests them one by one instead, so that
// its debug line can tell which one was off.
bool BillboardAdsManager::IsOn() { return PrefsManager::isHoardyActive == 1 && PrefsManager::tutorialCompleted == 1; }

void BillboardAdsManager::OnStart() {
  // The service must not start by itself, because InitializeBillboards has consent, camera and
  // listeners to set first.
  if (Service()) Service()->SetInitializeOnStart(false);
  // Overwrites the saved switch, so it has to come before InitializeBillboards reads it.
  if (isTestingBuild) PrefsManager::isHoardyActive = testingState;
  SendDebug(fmt::format("Billboards state {}", PrefsManager::isHoardyActive.Get()));
  InitializeBillboards();
}

// Paired with OnDisable, so purchases are heard only while the component is enabled.
void BillboardAdsManager::OnEnable() {
  MerchantManager::onExpansionBought.Subscribe(*this, [this] { ActivateBillboardsAsPerExpansions(); });
}

void BillboardAdsManager::OnDisable() { MerchantManager::onExpansionBought.Unsubscribe(*this); }

// Each failed check hides all the placements and ends the setup before the service is touched. The
// checks run in a fixed order, so the debug line names the first one that failed.
void BillboardAdsManager::InitializeBillboards() {
  if (PrefsManager::isHoardyActive != 1) {
    allBillboardPlacements->SetActive(false);
    return SendDebug("OFF From Remote");
  }
  if (PrefsManager::tutorialCompleted != 1) {
    allBillboardPlacements->SetActive(false);
    return SendDebug("OFF For Tutorial");
  }
  if (!Service()) {
    allBillboardPlacements->SetActive(false);
    return SendDebug("OFF Without A Service");
  }
  allBillboardPlacements->SetActive(true);
  SendDebug("ACTIVATED");

  // Outside the mediation network's consent region nobody is asked, and ads may be personalised.
  bool consents = true;
  const auto& consentRegion = Providers::Current().mediationConsent;
  // Inside the region only a saved value of 1 counts as consent, so 0 sends "0". Outside it "1" is
  // sent whatever was saved, and hasConsent keeps its value.
  if (consentRegion && consentRegion->IsInConsentRegion()) consents = hasConsent = PrefsManager::hasUserConsent == 1;
  Service()->SetConsent(consents ? "1" : "0");
  SetBillboardCamera(playerCamera);
  ActivateBillboardsAsPerExpansions();
  // Comes before Initialize, so that no event of the first ads is missed.
  ListenToTheService();

  std::vector<Ref<BillboardPlacement>> placements;
  for (BillboardPlacement* placement : allBillboardPlacements->FindAllInChildren<BillboardPlacement>()) {
    placements.emplace_back(placement);
  }
  Service()->Initialize(std::move(placements));
}

void BillboardAdsManager::ActivateBillboardsAsPerExpansions() {
  if (!IsOn()) return;
  const ExpansionBillboards* groups[] = {&expansionBillboards_2, &expansionBillboards_3, &expansionBillboards_4};
  // Everything goes off first and the unlocked groups come on in a second pass. Two entries may
  // then share one group object: in a single pass, a locked entry after an unlocked one would
  // switch it off again. With expansion numbers 2, 3 and 4 and a current number of 3, the first
  // two groups end up on.
  for (const ExpansionBillboards* group : groups) {
    if (group->billboardGroup) group->billboardGroup->SetActive(false);
  }
  for (const ExpansionBillboards* group : groups) {
    if (group->billboardGroup && group->expansionNo <= PrefsManager::currentExpansionNum) {
      group->billboardGroup->SetActive(true);
    }
  }
}

void BillboardAdsManager::SetBillboardCameraTo(BillboardCamera mode) {
  switch (mode) {
    case BillboardCamera::PlayerCamera:
      return SetBillboardCamera(playerCamera);
    case BillboardCamera::TutorialCamera:
      return SetBillboardCamera(tutCamera);
    case BillboardCamera::CheckOutsCamera:
      return SetBillboardCamera(checkOutsCamera);
  }
}

void BillboardAdsManager::SetBillboardCamera(const Ref<Camera>& camera) {
  if (Service()) Service()->SetCamera(camera);
}

void BillboardAdsManager::TerminateBillboards() {
  // Only an initialized service is terminated, but the placements are hidden in either case.
  if (Service() && Service()->IsInitialized()) Service()->Terminate();
  allBillboardPlacements->SetActive(false);
}

void BillboardAdsManager::Send_DesignEvent(std::string_view name) const {
  if (AnalyticsManager::Instance) AnalyticsManager::Instance->Send_DesignEvent(name);
}

void BillboardAdsManager::SendDebug(std::string_view line) const {
  // These lines are written at error level, and only while isDebug is set.
  if (isDebug) Log::Error("BILLBOARDS : {}", line);
}

// The service keeps these handlers, so those that need the manager hold a reference and test it at
// each call. The placement handlers need no manager, since ReportStatus is a free function.
void BillboardAdsManager::ListenToTheService() {
  const Ref<BillboardAdsManager> self(*this);
  // Every ad of the service at once.
  const auto forAll = [self](const char* designEvent, const char* status) {
    return [self, designEvent, status] {
      if (!self) return;
      self->Send_DesignEvent(designEvent);
      CustomEventReporter::Report_BillboardAdStatus("all_placements", "all_formats", status);
    };
  };
  Service()->Listen({
      .placementLoaded = [](const InWorldPlacement& placement) { ReportStatus(placement, "Loaded"); },
      .placementVisible = [](const InWorldPlacement& placement) { ReportStatus(placement, "Shown"); },
      .placementClicked = [](const InWorldPlacement& placement) { ReportStatus(placement, "Clicked"); },
      .adRequested = forAll("Hoardy_Ad_Requested", "Requested"),
      .adContentLoaded = forAll("Hoardy_Ad_Loaded", "Loaded"),
      .adContentVisible = forAll("Hoardy_Ad_Shown", "Shown"),
      .adContentClicked = forAll("Hoardy_Ad_Clicked", "Clicked"),
      .impression =
          [self](const InWorldImpression& impression) {
            if (self) self->OnImpression(impression);
          },
  });
}

// Spreads one impression over all the reporters. The text form of the revenue is made once, with
// the invariant culture, so the custom event and the remote config event carry the same digits
// whatever the device language.
void BillboardAdsManager::OnImpression(const InWorldImpression& impression) {
  const InWorldPlacement& placement = impression.placement;
  revenue = impression.netRevenue;
  const std::string revenueText = NumberFormat::Shortest(revenue, Culture::Invariant);
  CustomEventReporter::Report_AdImpressionStatus(placement.id, placement.format, revenueText, "Hoardy");
  Providers::Current().remoteConfig->LogEvent("ad_impression", {{"ad_platform", impression.platform},
                                                                {"ad_source", "Hoardy"},
                                                                {"ad_unit_name", placement.id},
                                                                {"ad_format", placement.format},
                                                                {"value", revenueText},
                                                                {"currency", impression.currency}});
  if (AttributionReporter::Instance) {
    AttributionReporter::Instance->SendBillboardRevEvent(revenue, impression.currency, placement.format, placement.id);
  }
  RevenueEventsReporter::ReportRevenue_Billboard(revenue, impression.currency, placement.id);
  RevenueEventsReporter::Report_Placement({placement.format, placement.id, "Hoardy"});
  // The running total is raised before Report_Revenue, which is given no amount of its own.
  PrefsManager::adRevenue += static_cast<float>(revenue);
  CustomEventReporter::Report_Revenue();
  Send_DesignEvent("Hoardy_Ad_Impression");
}

}  // namespace quillory
