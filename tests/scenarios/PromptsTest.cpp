/*
 * Runs the game from its first scene with all its services and checks the panels that interrupt
 * play: rating, ad break, no internet, update, settings and notification permission. A test first
 * stores preferences or overrides the remote settings, then starts the game with Game(), because
 * many of these prompts are decided at or soon after the start. It then presses buttons by path
 * and looks at the panel, the time scale, the stored keys, the reported events and the opened
 * links. A time scale of 0 means that play is held behind a panel, and 1 that it has been given
 * back.
 */
#include "core/interaction/GameplayCanvas.h"
#include "core/prefs/PrefsManager.h"
#include "core/settings/SettingsCanvas.h"
#include "engine/platform/Haptics.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "prison/clock/DayManager.h"
#include "scenes/Services.h"
#include "services/AppSettings.h"
#include "services/ads/AdBreaksController.h"
#include "services/ads/AdsManager.h"
#include "services/notifications/NotificationsManager.h"
#include "services/providers/Providers.h"
#include "services/rateus/RateUsManager.h"
#include "services/watchdog/CheckInternet.h"
#include "support/GameTest.h"
#include "support/Reported.h"

namespace quillory {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kStorePage = "https://store.quillory.example/apps/org.quillory.game";

/// The game as it starts from its first scene, with every service.
class PromptsTest : public GameTest {
 public:
  // The capture copies the scene's own builder before the new one replaces it; reading it from the
  // setup inside the lambda would make the builder call itself. The services are built first, so
  // they are there when the scene is built.
  PromptsTest() {
    setup.scenes.at(setup.firstScene).build = [build = setup.scenes.at(setup.firstScene).build](SceneObject& root) {
      BuildServices(root);
      build(root);
    };
  }
  // The override is set through a static call and is not part of the fixture, so it has to be
  // dropped here or the next test would start with it.
  ~PromptsTest() override { AppSettings::ForgetOverride(); }

  /// Just before the second morning, for a player who has never rated the game.
  void BeforeTheSecondMorning() {
    // At 4.99 the clock is a hundredth of an hour short of five, so the morning comes soon after
    // the start. The rating key is deleted, not set to 0, which leaves the store as it is for
    // someone who was never asked.
    PreparePreferences([](Preferences& store) {
      store.SetInt(PrefsManager::currentDay.key, 2);
      store.SetFloat(PrefsManager::timeOfDay.key, 4.99f);
      store.DeleteKey(RateUsManager::rateUsShown.key);
    });
    Game();
  }
  SceneObject& RatePanel() { return Named("RateUsPanel"); }
  int LitStars() {
    int lit = 0;
    for (int star = 1; star <= 5; ++star) lit += Named(fmt::format("RateUsPanel/Star{}/Lit", star)).IsActive();
    return lit;
  }
};

TEST_F(PromptsTest, TheSecondMorningAsksForStarsOnceAndFourOrFiveOpenTheStore) {
  // Each round needs its own start, since the round before it has stored rateUsShown as 1. Reports
  // and links are cleared after the start and before the panel is awaited, so the counts below
  // belong to this round alone.
  for (int stars = 1; stars <= 5; ++stars) {
    SCOPED_TRACE(stars);
    BeforeTheSecondMorning();
    ForgetReports();
    openedLinks.clear();
    ASSERT_TRUE(WaitUntil([&] { return RatePanel().IsActive(); }, 5));
    Wait(0.5);
    EXPECT_EQ(Time::Scale(), 0);
    if (stars == 1) Screenshot("rate-us");
    Press(fmt::format("RateUsPanel/Star{}", stars));
    // The stars are counted right after the tap, because the panel is gone by the end of the
    // one-second wait below.
    Frames();
    EXPECT_EQ(LitStars(), stars);
    if (stars == 3) Screenshot("rate-us-three-stars");
    Wait(1);
    EXPECT_FALSE(RatePanel().IsActive());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(RateUsManager::rateUsShown, 1);
    EXPECT_THAT(DesignEvents(), Contains(fmt::format("RateUs_Stars_{}", stars)));
    // Three stars must give no review event and no link; four must give one of each.
    const bool reviews = stars >= 4;
    EXPECT_EQ(std::ranges::count(DesignEvents(), "RateUs_Native_Opened"), reviews ? 1 : 0);
    EXPECT_EQ(openedLinks, reviews ? std::vector<std::string>{kStorePage} : std::vector<std::string>{});
    Stop();
  }
}

TEST_F(PromptsTest, ClosingTheRatingEndsItForGood) {
  BeforeTheSecondMorning();
  ASSERT_TRUE(WaitUntil([&] { return RatePanel().IsActive(); }, 5));
  Wait(0.5);
  int taps = 0;
  Haptics::Current().onPulse.Subscribe(Owner(), [&](Impact) { ++taps; });
  // The tap is observed through its haptic pulse, so haptics have to be on before the press.
  // Subscribing only once the panel is up keeps earlier pulses out of the count.
  PrefsManager::isHapticsOn = 1;
  Press("RateUsPanel/Close");
  Wait(0.5);
  EXPECT_EQ(taps, 1) << "the button answers the tap";
  EXPECT_FALSE(RatePanel().IsActive());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_THAT(DesignEvents(), Contains("RateUs_Closed_Stars_0"));

  // The clock goes back to just before five so that the morning comes round again. Unlike in
  // BeforeTheSecondMorning, the rating key is left as the closing stored it, and the shown event
  // must still have been reported just once.
  PreparePreferences([](Preferences& store) { store.SetFloat(PrefsManager::timeOfDay.key, 4.99f); });
  Wait(3);
  EXPECT_FALSE(RatePanel().IsActive());
  EXPECT_EQ(std::ranges::count(DesignEvents(), "RateUs_Panel_Shown"), 1);
}

TEST_F(PromptsTest, ARemoteAdIntervalTakesEffectInPlay) {
  AppSettings::Override("mine.json", R"({"remote": {"values": {"ADShowTimer": 30}}})");
  Game();
  // The 30 seconds are measured from the moment the new interval is seen in force, not from the
  // start of the game. The wait of 40 leaves room for a late panel, so that lateness shows in the
  // comparison below as a number.
  ASSERT_TRUE(WaitUntil([] { return AdsManager::adShowTimerThreshold.Get() == 30; }, 3));
  const float applied = Time::Now();
  const SceneObject& countdown = *AdsManager::Instance->adBreaksController->showingAdPanel;
  ASSERT_TRUE(WaitUntil([&] { return countdown.IsActive(); }, 40));
  EXPECT_NEAR(Time::Now() - applied, 30, 0.5);
  Screenshot("ad-break-after-remote-interval");
}

TEST_F(PromptsTest, GoingOfflineStopsPlayBehindThePanelUntilARetryFindsTheNetwork) {
  AppSettings::Override("mine.json", R"({"remote": {"values": {"CheckNoInternet": true}}})");
  Game();
  bool isOnline = true;
  // The provider reads the local flag at each call, so changing isOnline is enough to cut the
  // network or bring it back.
  Providers::Current().isNetworkReachable = [&] { return isOnline; };
  // Eight seconds online come first, to show that the panel does not appear while the network is
  // there.
  Wait(8);
  SceneObject& panel = *CheckInternet::Instance->PanelToShow;
  EXPECT_FALSE(panel.IsActive());
  isOnline = false;
  ASSERT_TRUE(WaitUntil([&] { return panel.IsActive(); }, 10.1));
  Wait(0.5);
  Screenshot("no-internet");
  const Vec3 before = Feet();
  const float clock = Game().DayManager->timeOfDay;
  // This drag on the lower left of the screen would be a walk in open play. Feet and clock are
  // compared exactly, because behind the panel neither may change at all.
  FingerDown(1, ScreenPoint({0.15f, 0.25f}));
  FingerMove(1, ScreenPoint({0.15f, 0.4f}));
  Wait(1);
  FingerUp(1);
  EXPECT_EQ(Feet(), before) << "play stands still";
  EXPECT_EQ(Game().DayManager->timeOfDay, clock);

  Button& retry = CheckInternet::Instance->object.FindChild("Retry")->Get<Button>();
  int taps = 0;
  Haptics::Current().onPulse.Subscribe(Owner(), [&](Impact) { ++taps; });
  PrefsManager::isHapticsOn = 1;
  Press(retry);
  Wait(0.5);
  EXPECT_TRUE(panel.IsActive()) << "still offline";
  isOnline = true;
  // The same button is pressed twice, first offline and then online, so it is the network and not
  // the press that closes the panel. Both presses must pulse, which makes two taps.
  Press(retry);
  Wait(0.5);
  EXPECT_FALSE(panel.IsActive());
  EXPECT_EQ(taps, 2) << "each press answers the tap";
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_THAT(DesignEvents(), Contains("Internet_Connected_OnRetry"));
}

TEST_F(PromptsTest, AnOlderBuildThanTheGameAsksForStopsPlayBehindTheUpdatePanel) {
  // The remote asks for version 2, which is above the running build, so the panel has to be up
  // within the first second.
  AppSettings::Override("mine.json", R"({"remote": {"versionCode": 2}})");
  Game();
  Wait(1);
  SceneObject& panel = Named("UpdatePanel");
  ASSERT_TRUE(panel.IsActive());
  EXPECT_EQ(Time::Scale(), 0);
  Screenshot("update");
  int taps = 0;
  Haptics::Current().onPulse.Subscribe(Owner(), [&](Impact) { ++taps; });
  PrefsManager::isHapticsOn = 1;
  Press("UpdatePanel/Update");
  EXPECT_EQ(taps, 1) << "the button answers the tap";
  EXPECT_THAT(openedLinks, ElementsAre(kStorePage));
  EXPECT_TRUE(panel.IsActive()) << "there is no way round it";
}

TEST_F(PromptsTest, TheSettingsShowTheBuildId) {
  Press(*Game().GameplayCanvas->settingsBttn);
  Wait(0.6);
  EXPECT_EQ(Named("BuildId").Get<Label>().Text(), "Build ID: 1");
  Screenshot("settings-build-id");
}

TEST_F(PromptsTest, APlayerWithProgressWhoWasNeverAskedSeesThePermissionDialogAtStart) {
  // The stored cash of 25 stands for progress and the missing status key for never having been
  // asked. Both must be in the store before Game() starts, as the dialog comes up at the start.
  PreparePreferences([](Preferences& store) {
    store.SetFloat(PrefsManager::playerCash.key, 25);
    store.DeleteKey(NotificationsManager::reqNotifyStatus.key);
  });
  Game();
  Wait(1);
  SceneObject& dialog = *NotificationsManager::Instance->object.FindChild("NotificationPermission");
  ASSERT_TRUE(dialog.IsActive());
  Screenshot("permission");
  Press(NotificationsManager::Instance->object.FindChild("Allow")->Get<Button>());
  Wait(0.3);
  EXPECT_FALSE(dialog.IsActive());
  EXPECT_EQ(NotificationsManager::reqNotifyStatus, 1);
  EXPECT_THAT(DesignEvents(), Contains("Notifications_Permission_Allowed"));
}

}  // namespace
}  // namespace quillory
