/*
 * Sends design events, game events, revenue and metrics through the reporting classes and compares
 * the exact lines that each service receives. The fixture starts the app in the scene made by
 * BuildServices, which gives AnalyticsManager and AttributionReporter their Instance. The tests
 * call the reporting functions directly and read the lines back by the name of the service, in the
 * order in which they were sent. Two tests also look at the log, one for the event token and one
 * for a full disk.
 */
#include "core/prefs/PrefsManager.h"
#include "engine/storage/Files.h"
#include "scenes/Services.h"
#include "services/AppSettings.h"
#include "services/providers/Providers.h"
#include "services/providers/local/ReportFile.h"
#include "services/reporting/AnalyticsManager.h"
#include "services/reporting/AttributionReporter.h"
#include "services/reporting/Reports.h"
#include "services/reporting/RevenueEventsReporter.h"
#include "support/AppTest.h"
#include "support/FullDisk.h"
#include "support/Reported.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ReportingTest : public AppTest {
 protected:
  ReportingTest() {
    setup.scenes = {{"Services", BuildServices}};
    TheApp();
  }
};

TEST_F(ReportingTest, DesignEventsReachTheStartedServiceWhileThereIsAManager) {
  AnalyticsManager::Instance->Send_Tutorial_Start("Dig");
  // Replaced before the event is sent, as the answer decides its last line: one failed
  // interstitial gives an ad line, an event naming the network, and, while offline, an event for
  // the missing internet.
  Providers::Current().isNetworkReachable = [] { return false; };
  AnalyticsManager::Instance->Send_InterstitialFailEvent();
  // Once the manager is gone, ReportDesignEvent drops its event without failing, which is why
  // Unheard is missing from the list below.
  AnalyticsManager::Instance->object.Destroy();
  Frames();
  ReportDesignEvent("Unheard");
  EXPECT_THAT(ReportsTo("design"),
              ElementsAre("start", "event name=Tutorial_Dig_Start",
                          "ad action=failed_show type=interstitial network=Prime placement=Interstitial_Failed",
                          "event name=Prime_Interstitial_Failed", "event name=No_Interstitial_Avaliable_No_Internet"));
}

TEST_F(ReportingTest, GameEventsCarryTheirParametersInOrder) {
  PrefsManager::currentDay = 4;
  // Reports carry the part of the day and not the clock's hour: 15 is written as hour=2 and 22,
  // further down, as hour=3.
  PrefsManager::timeOfDay = 15;
  ReportEarn(50, Money::Currency, "Shop", Earned::Rewarded);
  PrefsManager::timeOfDay = 22;
  ReportSpend(5, Money::Cash, "CellExpansion");
  AttributionReporter::Report_Tutorial_Completed(1, "AllStart", 2, DayPart::Morning, "9");
  // The balances are passed as finished text and written as they are, so the decimal separator is
  // the caller's choice.
  AttributionReporter::Report_Asset_Balance(2, DayPart::Night, "1.5", "7");
  AttributionReporter::Report_Day_Completed({9, DayPart::Night, "1", 2, 3, 4, "5", "6", "7", "8", 10, 11});
  AttributionReporter::Report_Ad_Impression({9, DayPart::Morning, "p", "s", "u", "f", "NULL", "0.1", "USD"});
  EXPECT_THAT(
      AttributionEvents(),
      ElementsAre("earn_asset day=4 hour=2 amount=50 type=Rewarded asset=Currency source=Shop",
                  "spend_asset day=4 hour=3 amount=5 asset=Cash source=CellExpansion",
                  "tutorial_completed step=1 step_name=AllStart day=2 hour=1 play_time=9",
                  "asset_balance day=2 hour=3 cash_balance=1.5 currency_balance=7",
                  "day_completed day=9 hour=3 play_time=1 items_collected=2 items_sold=3 caught_count=4 cash_earned=5 "
                  "cash_spent=6 currency_earned=7 currency_spent=8 interstitial_count=10 rewarded_count=11",
                  "ad_impression level=9 hour=1 ad_platform=p ad_source=s ad_unit_name=u ad_format=f ad_placement=NULL "
                  "ad_revenue=0.1 currency=USD"));
}

TEST_F(ReportingTest, TheEventTokenIsWrittenNowhere) {
  // With this on, the event goes to the log as well as to the report file, so both have to be
  // searched for the token.
  AttributionReporter::isDebugEvents = true;
  ReportEarn(1, Money::Cash, "CoinDig");
  // The first half proves that the event was written at all; an empty report file would pass the
  // second half alone.
  const auto withoutToken = testing::AllOf(
      HasSubstr("CoinDig"), Not(HasSubstr(AppSettings::Current().Get<std::string>("attribution.eventToken"))));
  EXPECT_THAT(logLines, ElementsAre(withoutToken));
  EXPECT_THAT(Files::Read(ReportFile::Path()).content, withoutToken);
}

TEST_F(ReportingTest, RevenueInItsOwnCurrencyAndConsentReachTheAttributionService) {
  AttributionReporter& reporter = *AttributionReporter::Instance;
  // No currency is passed for this source, and the line says USD. The unit joins the last two
  // arguments: Banner and top become Banner_top.
  reporter.SendMediationRevEvent(0.5, "Net", "Banner", "top");
  // The amount is given in millionths of the currency: 2500 / 1,000,000 = 0.0025. Network and unit
  // aren't known here and are written empty.
  reporter.SendSecondNetworkRevEvent({2500, "EUR"});
  reporter.SendBillboardRevEvent(0.25, "EUR", "Video", "wall");
  // The flags are characters: '1' is sent as 1, and '\0', which stands for undecided, as 0.
  reporter.UpdateSharingOption("1", '1', '\0');
  EXPECT_THAT(ReportsTo("attribution"),
              ElementsAre("revenue source=medius_sdk revenue=0.5 currency=USD network=Net unit=Banner_top",
                          "revenue source=secundo_sdk revenue=0.0025 currency=EUR network= unit=",
                          "revenue source=Hoardy_SDK revenue=0.25 currency=EUR network=Hoardy_SDK unit=Video_wall",
                          "sharing partner=vendra_dma eea=1 ad_personalization=1 ad_user_data=0"));

  std::string network;
  // Subscribed before the update, because the answer is passed to the subscribers before
  // UpdateAttributes returns; no frame runs in between.
  AttributionReporter::OnAttributionSuccess.Subscribe(Owner(), [&](const Attribution& to) { network = to.network; });
  reporter.UpdateAttributes();
  EXPECT_EQ(network, "Organic");
}

TEST_F(ReportingTest, MetricsNestAndEscapeTheirItemsAndNameOnlyFullScreenPlacements) {
  // The items nest from left to right and the last one is the value, so three items give an object
  // within an object, while a single item is written as a plain string.
  RevenueEventsReporter::ReportCustomEvent(AnalyticsType::GameData, {"Rewarded", "Cash", "10"});
  RevenueEventsReporter::ReportCustomEvent(AnalyticsType::Extras, {"alone"});
  // An empty list sends no event, so just one Placements line is expected.
  RevenueEventsReporter::Report_Placement({});
  RevenueEventsReporter::Report_Placement({"a\"b", "c\\\n"});
  RevenueEventsReporter::ReportRevenue_Mediation({0.5, "Net", "u"}, AdFormat::Rewarded, "Shop");
  // RewardedInt is written with the same type=rewarded, but its placement stays empty; the
  // Rewarded line before it names the shop, in lower case.
  RevenueEventsReporter::ReportRevenue_Mediation({0.5, "Net", "u"}, AdFormat::RewardedInt, "Shop");
  EXPECT_THAT(ReportsTo("metrics"),
              ElementsAre(R"(event name=GameData json={"Rewarded":{"Cash":"10"}})", R"(event name=Extras json="alone")",
                          R"(event name=Placements json={"a\"b":"c\\\n"})",
                          "revenue revenue=0.5 currency=USD type=rewarded network=Net unit=u placement=shop",
                          "revenue revenue=0.5 currency=USD type=rewarded network=Net unit=u placement="));
}

TEST_F(ReportingTest, AFullDiskDropsReportsWithOneLineInTheLog) {
  ForgetReports();
  {
    // Writing fails for as long as this object lives, so the block has to end before Kept is sent.
    const FullDisk fullDisk;
    ReportDesignEvent("Lost");
    ReportDesignEvent("LostToo");
  }
  // Reports work again once there is room. The two lost events aren't written later, and together
  // they left a single log line, which names the file.
  ReportDesignEvent("Kept");
  EXPECT_THAT(DesignEvents(), ElementsAre("Kept"));
  EXPECT_THAT(logLines, ElementsAre(HasSubstr("reports.jsonl")));
}

}  // namespace
}  // namespace quillory
