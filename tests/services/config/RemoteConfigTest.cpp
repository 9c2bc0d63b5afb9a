/*
 * Follows remote values from the settings' "remote" section through the fetch to the ad timers,
 * feature flags and preferences that use them, and checks consent and event reporting beside it. A
 * test sets the section with Remote() before the app starts or restarts, then waits with
 * Fetched(). Failed and pending fetches, unusable values and missing dependencies are covered as
 * well as the plain success.
 */
#include <fmt/format.h>

#include "core/prefs/PrefsManager.h"
#include "scenes/Services.h"
#include "services/AppSettings.h"
#include "services/ads/AdBreaksController.h"
#include "services/ads/AdsManager.h"
#include "services/config/RemoteConfigManager.h"
#include "services/reporting/AnalyticsManager.h"
#include "support/AppTest.h"
#include "support/Reported.h"

namespace quillory {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RemoteConfigTest : public AppTest {
 protected:
  RemoteConfigTest() { setup.scenes = {{"Services", BuildServices}}; }
  ~RemoteConfigTest() override { AppSettings::ForgetOverride(); }

  /// `remote` is the inside of the settings' "remote" section.
  static void Remote(std::string_view remote) {
    // Doubled braces print as single ones, so the text "fetch": "failure" becomes {"remote":
    // {"fetch": "failure"}}. Braces inside the argument are copied as they are and need no
    // doubling.
    AppSettings::Override("mine.json", fmt::format(R"({{"remote": {{{}}}}})", remote));
  }

  bool Fetched() {
    // A finished fetch is recognized by the ad timer's preference coming into being, which happens
    // even when the fetched timer value is unusable. It tells nothing if an earlier fetch already
    // left that preference behind.
    return WaitUntil([] { return PrefsManager::adShowTimerThreshold.Exists(); }, 3);
  }
};

TEST_F(RemoteConfigTest, FetchedValuesReachTheirUsersAndTheNextStartBeginsWithThem) {
  Remote(R"("values": {"ADShowTimer": 90, "ADShowTimerRewarded": 25, "ShowSleepAd": false, "CheckNoInternet": true,
            "is3DCashON": false, "isResetAdTimerOnReward": false})");
  TheApp();
  bool raised = false;
  // Subscribed after the start but before the fetch can end, which the check after the next frames
  // confirms.
  RemoteConfigManager::onRemoteValuedFetched.Subscribe(Owner(), [&] { raised = true; });
  Frames();
  EXPECT_FALSE(raised) << "the fetch takes its time";
  ASSERT_TRUE(Fetched());
  EXPECT_TRUE(raised);
  EXPECT_EQ(AdsManager::adShowTimerThreshold.Get(), 90);
  EXPECT_EQ(AdsManager::adShowTimerAfterRewThreshold.Get(), 25);
  const AdBreaksController& breaks = *AdsManager::Instance->adBreaksController;
  EXPECT_EQ(breaks.originalThreshold, 90);
  EXPECT_EQ(breaks.currentThreshold, 90);
  EXPECT_FALSE(breaks.StopTimer) << "the ad breaks run on the new interval";
  EXPECT_FALSE(AdsManager::showSleepAd.Get());
  // Neither this flag nor is3DCurrencyON is among the fetched values, so both keep their default
  // of true.
  EXPECT_TRUE(AdsManager::showTutAd.Get());
  EXPECT_TRUE(RemoteConfigManager::isCheckInternet.Get());
  EXPECT_FALSE(RemoteConfigManager::is3DCashON.Get());
  EXPECT_TRUE(RemoteConfigManager::is3DCurrencyON.Get());
  EXPECT_FALSE(RemoteConfigManager::isResetAdTimerOnReward.Get());

  // This time the fetch fails, so the values seen after the restart can only come from the
  // preferences. Flags are kept there as whole numbers: true as 1, false as 0.
  Remote(R"("fetch": "failure")");
  Restart();
  EXPECT_EQ(PrefsManager::adShowTimerThreshold, 90);
  EXPECT_EQ(PrefsManager::adShowTimerAfterRewThreshold, 25);
  EXPECT_EQ(PrefsManager::lastNetPanelFetchedValue, 1);
  EXPECT_EQ(PrefsManager::is3DCashON, 0);
  EXPECT_EQ(PrefsManager::is3DCurrencyON, 1);
}

TEST_F(RemoteConfigTest, AFailedOrPendingFetchChangesNothing) {
  for (const char* status : {"failure", "pending"}) {
    SCOPED_TRACE(status);
    // Values are supplied along with the bad status, so the defaults found below show that they
    // were ignored. The braces are doubled here because this text goes through a format call of
    // its own before Remote() gets it.
    Remote(fmt::format(R"("fetch": "{}", "values": {{"ADShowTimer": 90, "ShowTutAd": false}})", status));
    Restart();
    bool raised = false;
    RemoteConfigManager::onRemoteValuedFetched.Subscribe(Owner(), [&] { raised = true; });
    // Waits out the full limit, which gives a wrongly accepted fetch time to show itself.
    EXPECT_FALSE(Fetched());
    EXPECT_FALSE(raised);
    EXPECT_TRUE(AdsManager::Instance->adBreaksController->StopTimer) << "the ad breaks wait for the tutorial's end";
    EXPECT_EQ(AdsManager::adShowTimerThreshold.Get(), 120);
    EXPECT_TRUE(AdsManager::showTutAd.Get());
    EXPECT_TRUE(RemoteConfigManager::Instance->servicesInitialized) << "events are still sent";
  }
}

TEST_F(RemoteConfigTest, AValueThatCannotBeUsedLeavesItsDefault) {
  // Three unusable values beside a good one: a word for a number, a negative interval, and 0 for a
  // flag, which is not taken as false. Each leaves its default (120, 40 and true), while
  // ShowSleepAd still changes.
  Remote(R"("values": {"ADShowTimer": "fast", "ADShowTimerRewarded": -5, "ShowTutAd": 0, "ShowSleepAd": false})");
  TheApp();
  ASSERT_TRUE(Fetched());
  EXPECT_EQ(AdsManager::adShowTimerThreshold.Get(), 120);
  EXPECT_EQ(PrefsManager::adShowTimerAfterRewThreshold, 40);
  EXPECT_TRUE(AdsManager::showTutAd.Get());
  EXPECT_FALSE(AdsManager::showSleepAd.Get()) << "the usable ones apply";
  EXPECT_THAT(logLines, Contains(HasSubstr("mine.json: remote.values.ADShowTimer must be a whole number")));
  EXPECT_THAT(logLines, Contains(HasSubstr("mine.json: remote.values.ShowTutAd must be true or false")));
}

TEST_F(RemoteConfigTest, ConsentIsGrantedOnlyByTheFlagOne) {
  TheApp();
  const std::string allDenied =
      "consent ad_personalization=denied ad_storage=denied ad_user_data=denied analytics_storage=denied";
  // The flag is a character, so '1' grants while both the zero byte and the digit '0' deny.
  RemoteConfigManager::Instance->SendConsentDetail('1');
  RemoteConfigManager::Instance->SendConsentDetail('\0');
  RemoteConfigManager::Instance->SendConsentDetail('0');
  EXPECT_THAT(ReportsTo("analytics"),
              Contains("consent ad_personalization=granted ad_storage=granted ad_user_data=granted "
                       "analytics_storage=granted"));
  std::vector<std::string> consents;
  // Other analytics lines are left out and the order is kept, so the list must be one grant
  // followed by two denials, with no further consent line.
  for (const std::string& line : ReportsTo("analytics")) {
    if (line.starts_with("consent")) consents.push_back(line);
  }
  EXPECT_THAT(consents, ElementsAre(HasSubstr("granted"), allDenied, allDenied));
}

TEST_F(RemoteConfigTest, EventsGoOutOnceTheServiceHasStartedAndNeverWithoutItsDependencies) {
  TheApp();
  // Sent before the fetch is done. The event is dropped and not queued, as it is still absent
  // after the later one has gone out.
  AnalyticsManager::Instance->Send_DesignEvent("Early");
  ASSERT_TRUE(Fetched());
  AnalyticsManager::Instance->Send_DesignEvent("RateUs_Panel_Shown");
  EXPECT_THAT(ReportsTo("analytics"), Contains("event name=RateUs_Panel_Shown"));
  EXPECT_THAT(ReportsTo("analytics"), testing::Not(Contains("event name=Early")));

  ForgetReports();
  Remote(R"("dependencies": "no analytics library", "values": {"ADShowTimer": 90})");
  // Removes the timer preference left by the first half; otherwise its absence at the end could
  // not show that no fetch took place.
  PreparePreferences([](Preferences& preferences) { preferences.DeleteAll(); });
  TheApp();
  // A fixed wait, since a service that cannot start gives no sign to wait for.
  Wait(2);
  AnalyticsManager::Instance->Send_DesignEvent("Unsent");
  EXPECT_THAT(ReportsTo("analytics"), IsEmpty());
  EXPECT_FALSE(PrefsManager::adShowTimerThreshold.Exists());
  EXPECT_THAT(logLines, Contains(HasSubstr("cannot start: no analytics library")));
}

}  // namespace
}  // namespace quillory
