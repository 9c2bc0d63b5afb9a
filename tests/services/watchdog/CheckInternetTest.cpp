/*
 * Takes the network away and gives it back while the watchdog polls, and checks what stops play,
 * what resumes it and which events are logged. Start() sets the remote switch before the app
 * starts and then puts isOnline behind the reachability check, so a test only has to flip that
 * flag.
 */
#include "core/prefs/PrefsManager.h"
#include "engine/storage/Preferences.h"
#include "scenes/Services.h"
#include "services/AppSettings.h"
#include "services/providers/Providers.h"
#include "services/watchdog/CheckInternet.h"
#include "support/AppTest.h"
#include "support/Reported.h"

namespace quillory {
namespace {

using testing::Contains;
using testing::Not;

class CheckInternetTest : public AppTest {
 protected:
  CheckInternetTest() { setup.scenes = {{"Services", BuildServices}}; }
  // The override is set through a static call and would otherwise carry over to the next test in
  // the process.
  ~CheckInternetTest() override { AppSettings::ForgetOverride(); }

  /// With the remote switch `watches`, and a network that the test switches.
  void Start(bool watches) {
    AppSettings::Override("mine.json", watches ? R"({"remote": {"values": {"CheckNoInternet": true}}})" : "{}");
    TheApp();
    Providers::Current().isNetworkReachable = [this] { return isOnline; };
  }

  CheckInternet& Watchdog() { return *CheckInternet::Instance; }
  bool IsPanelShown() { return Watchdog().PanelToShow->IsActive(); }
  long Count(const std::string& event) { return std::ranges::count(DesignEvents(), event); }

  bool isOnline = true;
};

TEST_F(CheckInternetTest, GoingOfflineWhilePollingStopsPlayBehindThePanelWithinTenSeconds) {
  Start(true);
  Wait(30);
  EXPECT_FALSE(IsPanelShown());
  isOnline = false;
  // The extra 0.1 s is six frames of slack on the ten seconds.
  ASSERT_TRUE(WaitUntil([&] { return IsPanelShown(); }, 10.1));
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(Watchdog().IsNetConnected());
  EXPECT_THAT(DesignEvents(), Contains("Internet_Not_Connected"));
}

TEST_F(CheckInternetTest, OnlyARetryOnceTheNetworkIsBackResumesPlayAndASecondPressDuringTheCheckIsIgnored) {
  Start(true);
  Wait(5);
  isOnline = false;
  ASSERT_TRUE(WaitUntil([&] { return IsPanelShown(); }, 12));

  Watchdog().Retry();
  Watchdog().Retry();
  Wait(0.5);
  EXPECT_TRUE(IsPanelShown());
  // The poll that raised the panel logged the first event and the first press the second; a third
  // would mean that the second press also ran a check.
  EXPECT_EQ(Count("Internet_Not_Connected"), 2) << "one check after the first press, none for the second";

  isOnline = true;
  Wait(20);
  EXPECT_TRUE(IsPanelShown()) << "only the button resumes play";
  EXPECT_EQ(Time::Scale(), 0);
  Watchdog().Retry();
  Wait(0.2);
  EXPECT_FALSE(IsPanelShown());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_THAT(DesignEvents(), Contains("Internet_Connected_OnRetry"));

  isOnline = false;
  EXPECT_TRUE(WaitUntil([&] { return IsPanelShown(); }, 10.1)) << "polling goes on after the retry";
}

TEST_F(CheckInternetTest, WithTheRemoteSwitchOffThePanelNeverShowsEvenOffline) {
  // The last fetched value is what counts until a new one arrives. Without this 0 the watchdog
  // would begin by watching, as the last test here shows.
  PreparePreferences([](Preferences& store) { store.SetInt(PrefsManager::lastNetPanelFetchedValue.key, 0); });
  Start(false);
  isOnline = false;
  Wait(30);
  EXPECT_FALSE(IsPanelShown());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_THAT(DesignEvents(), Not(Contains("Internet_Not_Connected")));
}

TEST_F(CheckInternetTest, AFirstStartWithoutNetworkIsWatchedBeforeTheFetchedSwitchTurnsItOff) {
  // The fetch fails and no earlier value is stored, so nothing switches the watchdog off. The 7 s
  // below leave one to spare over the 4 + 2 s.
  AppSettings::Override("mine.json", R"({"remote": {"fetch": "failure"}})");
  TheApp();
  Providers::Current().isNetworkReachable = [] { return false; };
  EXPECT_TRUE(WaitUntil([&] { return IsPanelShown(); }, 7)) << "4 s to the first poll and 2 s to its test";
}

}  // namespace
}  // namespace quillory
