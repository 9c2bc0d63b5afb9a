/*
 * Plays the splash scene from launch until the gameplay scene replaces it, with the player inside
 * or outside the consent region or on a test device. A test first sets up the consent service
 * through Settings if it needs to, then runs UntilAdsReady, answers whichever dialog is up, and
 * checks the stored consent and the loading panel. The stored policy stage links the launches: it
 * survives Restart and Kill, and decides whether the next launch asks again.
 */
#include <fmt/format.h>

#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UiRect.h"
#include "prison/tutorial/CutsceneManager.h"
#include "services/config/RemoteConfigManager.h"
#include "services/providers/Providers.h"
#include "services/splash/SplashController.h"
#include "services/splash/Vek_Loading.h"
#include "support/LayoutFaults.h"
#include "support/SplashTest.h"

namespace quillory {
namespace {

using Status = RemoteConfigManager::ConsentStatus;

class StartUpTest : public SplashTest {
 public:
  // Gives -1 while nothing is stored, 1 once the consent step has begun, and 2 once the privacy
  // panel or the consent form has been accepted. An answer to the consent flow alone leaves it at
  // 1.
  int PolicyShown() { return Preferences::Current().GetInt(SplashController::kPolicyShown, -1); }
  // Needs a Vek_Loading in the current scene, so call it on the splash only. The result is empty
  // until the load starts.
  Ref<SceneLoad> Load() { return Scene::Current().FindFirst<Vek_Loading>()->asyncOperation; }
  /// From the loading panel's showing: when the load starts, and when the gameplay scene replaces the splash.
  std::pair<double, double> TimeTheLoading() {
    // Time is counted from this call, in whole frames, so call it as soon as the loading panel
    // shows. A load that is never seen gives -1 as the first value, and the 30-second limit ends
    // the loop if the splash never goes away.
    double played = 0;
    double loadStart = -1;
    while (SceneName() == "Splash" && played < 30) {
      Frames();
      played += kFrame;
      // The scene is checked again because the frame just played may have replaced the splash, and
      // Load() would then find no loading panel to read.
      if (loadStart < 0 && SceneName() == "Splash" && Load()) loadStart = played;
    }
    return {loadStart, played};
  }
  bool IntroPlays() { return Scene::Current().FindFirst<CutsceneManager>() != nullptr; }
};

TEST_F(StartUpTest, OutsideTheRegionThePrivacyPanelHoldsTheGameUntilThePlayerAccepts) {
  UntilAdsReady();
  Screenshot("splash-title");  // The privacy panel is about to pop.
  Wait(1);                     // The panel pops.
  EXPECT_TRUE(Shows("PrivacyPolicyPanel"));
  EXPECT_FALSE(Shows("ConsentFlowDialog"));
  EXPECT_EQ(PolicyShown(), 1);
  Screenshot("splash-privacy");

  Press("PrivacyLink");
  EXPECT_THAT(openedLinks, testing::ElementsAre("https://quillory.example/privacy"));
  // Far longer than the 8.5 seconds that a whole first loading takes, so it is the open panel that
  // holds the game back. Opening the link doesn't count as an answer.
  Wait(20);
  EXPECT_EQ(SceneName(), "Splash");
  EXPECT_FALSE(Shows("LoadingPanel"));
  EXPECT_EQ(PrefsManager::hasUserConsent, 0);

  Press("Accept");
  EXPECT_FALSE(Shows("PrivacyPolicyPanel"));
  EXPECT_TRUE(Shows("LoadingPanel"));
  EXPECT_EQ(PrefsManager::hasUserConsent, 1);
  EXPECT_EQ(PolicyShown(), 2);
  EXPECT_TRUE(Providers::Current().mediationConsent->HasUserConsent());

  // These 6 seconds in two steps stay within the first launch's 8.5, so both pictures still show
  // the loading panel.
  Wait(2);
  Screenshot("splash-loading-early");
  Wait(4);
  Screenshot("splash-loading-late");
  ASSERT_TRUE(WaitUntil([&] { return SceneName() == "GamePlay"; }, 10));
  // The first frame drawn of the new scene is the intro's, without the money bar over it.
  EXPECT_FALSE(ReferenceManager::Instance->UICanvases->topBarCanvas->IsActive());
  Frames(2);
  EXPECT_TRUE(IntroPlays());
  Screenshot("splash-then-intro");
}

TEST_F(StartUpTest, TheFirstLaunchLoadsAfterSevenAndAHalfSecondsAndTheSecondSkipsTheConsent) {
  UntilAdsReady();
  Press("Accept");
  const auto [firstLoad, firstDone] = TimeTheLoading();
  EXPECT_NEAR(firstLoad, 7.5, 0.05);
  EXPECT_NEAR(firstDone, 8.5, 0.2);  // The bar's last second releases the scene.

  // The stored stage of 2 outlasts the restart, so the loading panel comes up with nothing to
  // press. This loading is 4 seconds shorter, but the load still starts one second before the
  // scene changes.
  Restart();
  UntilAdsReady();
  EXPECT_TRUE(Shows("LoadingPanel"));
  EXPECT_FALSE(Shows("PrivacyPolicyPanel"));
  EXPECT_FALSE(Shows("ConsentFlowDialog"));
  EXPECT_FALSE(Shows("ConsentFormDialog"));
  const auto [secondLoad, secondDone] = TimeTheLoading();
  EXPECT_NEAR(secondLoad, 3.5, 0.05);
  EXPECT_NEAR(secondDone, 4.5, 0.2);
  EXPECT_EQ(PolicyShown(), 2);
}

// The stage becomes 1 when the panel is shown, not when it is answered. A player who never
// answered is therefore not asked again, and his consent stays 0.
TEST_F(StartUpTest, AnAppKilledDuringTheConsentStepSkipsItAtTheNextLaunch) {
  UntilAdsReady();
  EXPECT_TRUE(Shows("PrivacyPolicyPanel"));
  Kill();
  UntilAdsReady();
  EXPECT_FALSE(Shows("PrivacyPolicyPanel"));
  EXPECT_TRUE(Shows("LoadingPanel"));
  EXPECT_EQ(PolicyShown(), 1);
  EXPECT_EQ(PrefsManager::hasUserConsent, 0);
}

// Inside the region the flow takes the privacy panel's place. Agreeing stores the consent and
// passes it on to the mediation, but the policy stage stays at 1.
TEST_F(StartUpTest, InsideTheRegionTheConsentFlowAsksAndItsAnswerLetsTheGameLoad) {
  Settings(R"({"consent": {"inRegion": true}})");
  UntilAdsReady();
  Wait(1);
  EXPECT_TRUE(Shows("ConsentFlowDialog"));
  EXPECT_FALSE(Shows("PrivacyPolicyPanel"));
  EXPECT_FALSE(Shows("LoadingPanel"));
  Screenshot("splash-consent-flow");

  Press("ConsentFlowDialog/Agree");
  EXPECT_FALSE(Shows("ConsentFlowDialog"));
  EXPECT_TRUE(Shows("LoadingPanel"));
  EXPECT_EQ(PrefsManager::hasUserConsent, 1);
  EXPECT_TRUE(Providers::Current().mediationConsent->HasUserConsent());
  EXPECT_EQ(PolicyShown(), 1);
  EXPECT_TRUE(WaitUntil([&] { return SceneName() == "GamePlay"; }, 12));
}

TEST_F(StartUpTest, AFlowThatThePlayerDeclinesLetsTheGameLoadWithNoConsentStored) {
  Settings(R"({"consent": {"inRegion": true}})");
  UntilAdsReady();
  Wait(1);
  Press("ConsentFlowDialog/Decline");
  EXPECT_TRUE(Shows("LoadingPanel"));
  EXPECT_EQ(PrefsManager::hasUserConsent, 0);
  EXPECT_FALSE(Providers::Current().mediationConsent->HasUserConsent());
  EXPECT_EQ(PolicyShown(), 1);
  EXPECT_TRUE(WaitUntil([&] { return SceneName() == "GamePlay"; }, 12));
}

TEST_F(StartUpTest, AFailedConsentFlowStillLoadsTheGameWithNoConsentStored) {
  Settings(R"({"consent": {"inRegion": true, "flow": "fails"}})");
  UntilAdsReady();
  // No dialog is there to be answered: the failure itself has to let the loading panel come up.
  EXPECT_TRUE(WaitUntil([&] { return Shows("LoadingPanel"); }, 5));
  EXPECT_FALSE(Shows("ConsentFlowDialog"));
  EXPECT_EQ(PrefsManager::hasUserConsent, 0);
  EXPECT_FALSE(Providers::Current().mediationConsent->HasUserConsent());
  EXPECT_TRUE(WaitUntil([&] { return SceneName() == "GamePlay"; }, 12));
}

TEST_F(StartUpTest, OnATestDeviceTheConsentFormAsksThePurposesAndItsAnswerAcceptsTheSplash) {
  Settings(R"({"consent": {"deviceId": "6D0F3A9C41B27E58D1C4A0F9B3E6275C"}})");
  UntilAdsReady();
  ASSERT_TRUE(WaitUntil([&] { return Shows("ConsentFormDialog"); }, 5));
  Wait(0.5);
  EXPECT_TRUE(Shows("PrivacyPolicyPanel"));  // Underneath.
  Screenshot("splash-consent-form");

  // One answer settles both dialogs: the form closes and the privacy panel beneath it counts as
  // accepted, which moves the stage to 2.
  Press("ConsentFormDialog/AcceptAll");
  EXPECT_FALSE(Shows("ConsentFormDialog"));
  EXPECT_FALSE(Shows("PrivacyPolicyPanel"));
  EXPECT_TRUE(Shows("LoadingPanel"));
  const Preferences& store = Preferences::Current();
  // One character for each purpose, the first purpose leftmost, with 1 for consent and 0 for
  // refusal.
  EXPECT_EQ(store.GetString("IABTCF_PurposeConsents"), "11111111111");
  EXPECT_EQ(store.GetInt("IABTCF_gdprApplies"), 1);
  EXPECT_EQ(PolicyShown(), 2);
  EXPECT_EQ(PrefsManager::hasUserConsent, 1);
  const RemoteConfigManager& remote = *RemoteConfigManager::Instance;
  EXPECT_EQ(remote.consent.at(RemoteConfigManager::ConsentType::AdPersonalization), Status::Granted);
  EXPECT_TRUE(WaitUntil([&] { return SceneName() == "GamePlay"; }, 12));
  EXPECT_FALSE(Shows("ConsentFormDialog"));  // Answered: not asked again.
}

TEST_F(StartUpTest, TheFormsChosenPurposesAreStoredAsTheyWereSwitched) {
  Settings(R"({"consent": {"deviceId": "6D0F3A9C41B27E58D1C4A0F9B3E6275C"}})");
  UntilAdsReady();
  ASSERT_TRUE(WaitUntil([&] { return Shows("ConsentFormDialog"); }, 5));
  Wait(0.5);
  // Two switches turned on give 11 followed by nine zeros, so the purposes start switched off.
  // These two alone don't grant ad personalization.
  Tap(Named("Purpose1").FindChild("Switch")->Get<UiRect>().ScreenRect().Center());
  Tap(Named("Purpose2").FindChild("Switch")->Get<UiRect>().ScreenRect().Center());
  Wait(0.3);
  Press("ConsentFormDialog/SaveChoices");
  EXPECT_EQ(Preferences::Current().GetString("IABTCF_PurposeConsents"), "11000000000");
  // If the splash has already gone, the -1 makes this check fail.
  EXPECT_EQ(Scene::Current().FindFirst<SplashController>() ? PolicyShown() : -1, 2);
  const RemoteConfigManager& remote = *RemoteConfigManager::Instance;
  EXPECT_EQ(remote.consent.at(RemoteConfigManager::ConsentType::AdPersonalization), Status::Denied);
}

TEST_F(StartUpTest, EveryDialogAndPanelOfTheSplashFitsNarrowAndWideScreens) {
  Settings(R"({"consent": {"inRegion": true, "deviceId": "6D0F3A9C41B27E58D1C4A0F9B3E6275C"}})");
  UntilAdsReady();
  ASSERT_TRUE(WaitUntil([&] { return Shows("ConsentFormDialog") && Shows("ConsentFlowDialog"); }, 5));
  // Checks whatever is on the screen at 4:3 and at 21:9. The wide size stays set afterwards, so
  // the next press happens on it.
  const auto look = [&](const std::string& name) {
    for (const int width : {960, 1680}) {
      SetScreenSize({width, 720});
      Wait(0.6);
      EXPECT_THAT(LayoutFaults(), testing::IsEmpty()) << name << " at " << width;
      Screenshot(fmt::format("splash-{}-{}", name, width));
    }
  };
  look("form");
  // The form has to go first; the flow is then left alone over the loading panel.
  Press("ConsentFormDialog/RejectAll");
  EXPECT_EQ(Preferences::Current().GetString("IABTCF_PurposeConsents"), "00000000000");
  look("flow-over-loading");
  Press("ConsentFlowDialog/Decline");
  Wait(1);
  look("loading");
  // Neither refusing every purpose nor declining the flow takes the stage back.
  EXPECT_EQ(PolicyShown(), 2);  // Accepted through the form, which asked first.
}

}  // namespace
}  // namespace quillory
