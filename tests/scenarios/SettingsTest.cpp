/*
 * Works the settings panel by touch and checks that each choice takes effect at once, is still
 * there after Kill() and shows correctly on the panel. The helpers open and close the panel, flip
 * its switches and read all the handles as one string, while feedback is counted through
 * subscriptions to the mixer and the haptics. Several tests look at the player, the camera or the
 * music before reopening the panel, since saved settings must apply without it. The rest cover
 * damaged values, the cost of each graphics tier, the links and the layout in each language.
 */
#include "core/interaction/GameplayCanvas.h"
#include "core/prefs/PrefsManager.h"
#include "core/settings/LocalizationsManager.h"
#include "core/settings/QualityManager.h"
#include "core/settings/SettingsCanvas.h"
#include "core/sound/SoundManager.h"
#include "core/widgets/ToggleSwitch.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "support/GameTest.h"
#include "support/LayoutFaults.h"

namespace quillory {
namespace {

using testing::IsEmpty;

class SettingsTest : public GameTest {
 public:
  SettingsCanvas& Settings() { return The<SettingsCanvas>(); }
  void Open() {
    Press(*Game().GameplayCanvas->settingsBttn);
    Wait(0.6);
  }
  void Close() {
    Press(*Settings().closeSettingsBttn);
    Wait(0.6);
  }
  void Flip(const SettingsCanvas::Switch& which) {
    Tap(UiRect::Of(which.toggle->object).ScreenRect().Center());
    // Lets the handle reach its end, since Handles() would print a fraction for one that is still
    // sliding.
    Wait(0.3);
  }
  /// Where the handles stand: music, effects, haptics, then low, medium, high.
  std::string Handles() {
    // Six switches at rest give six digits: 111001 means music, effects and haptics on and the
    // high tier chosen.
    std::string handles;
    for (const ToggleSwitch* toggle : Settings().object.FindAllInChildren<ToggleSwitch>()) {
      handles += fmt::format("{}", toggle->object.Get<Slider>().Value());
    }
    return handles;
  }
  /// From now until the app stops.
  void CountFeedback() {
    // Counting starts from zero at each call. A test that restarts the app has to call this again
    // after Kill().
    sounds = pulses = 0;
    Component& owner = Owner();
    // The objective panel types on under the panel, as it should.
    Service<Mixer>().onSoundStarted.Subscribe(owner, [this](const AudioClip& clip, float) {
      if (clip.name != "TypewriterTick") ++sounds;
    });
    Haptics::Current().onPulse.Subscribe(owner, [this](Impact) { ++pulses; });
  }
  bool IsMusicPlaying() { return Game().SoundManager->musicSource->IsPlaying(); }
  float TurnOfAQuarterScreenDrag() {
    const float before = Facing().y;
    // From 0.55 to 0.8 is a quarter of the screen's width at a constant height. The second
    // afterwards lets the view come to rest.
    Drag(ScreenPoint({0.55f, 0.6f}), ScreenPoint({0.8f, 0.6f}));
    Wait(1);
    return FoldAngle(Facing().y - before);
  }

  int sounds = 0;
  int pulses = 0;
};

TEST_F(SettingsTest, MusicEffectsAndHapticsStopAtOnceAndStayOffAfterARestart) {
  Open();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(Handles(), "111001");
  CountFeedback();
  EXPECT_TRUE(IsMusicPlaying());
  Flip(Settings().musicToggle);
  EXPECT_FALSE(IsMusicPlaying());
  Flip(Settings().sfxToggle);
  Flip(Settings().hapticsToggle);
  // A switch acts before its own feedback is given. Music gives a sound and a pulse, effects a
  // pulse alone because sound has just gone off, and haptics neither: one sound, two pulses.
  EXPECT_EQ(sounds, 1);
  EXPECT_EQ(pulses, 2);

  Kill();
  CountFeedback();
  // Pressed directly and not through Open(), so that the handles are read before the 0.6 s wait.
  // They must stand right from the start and not slide into place.
  Press(*Game().GameplayCanvas->settingsBttn);
  EXPECT_EQ(Handles(), "000001");
  Wait(0.6);
  EXPECT_EQ(sounds + pulses, 0);
  EXPECT_FALSE(IsMusicPlaying());

  Flip(Settings().hapticsToggle);
  Flip(Settings().sfxToggle);
  // With effects still off, the haptics switch gives a pulse alone; the effects switch then gives
  // a sound and a pulse.
  EXPECT_EQ(sounds, 1);
  EXPECT_EQ(pulses, 2);
  Flip(Settings().musicToggle);
  EXPECT_TRUE(IsMusicPlaying());
}

TEST_F(SettingsTest, TheSensitivityHoldsAtOnceAndAfterARestartWithoutOpeningThePanel) {
  const float turnAtFirst = TurnOfAQuarterScreenDrag();
  EXPECT_NEAR(turnAtFirst, 90, 8);
  Open();
  EXPECT_EQ(Settings().sensitivityText->Text(), "0.5");
  CountFeedback();
  const Rect slider = Settings().camLookSensitivitySlider->rect.ScreenRect();
  Drag(slider.Center(), {slider.max.x, slider.Center().y});
  // The whole drag makes one sound, however many values it passes.
  EXPECT_EQ(sounds, 1);
  Close();
  // The right end turns the view half as far again for the same drag: about 90 degrees become
  // about 135.
  EXPECT_NEAR(TurnOfAQuarterScreenDrag(), 1.5f * turnAtFirst, 1);

  Kill();
  // Read before the panel is opened in this run, so the saved value has to be applied by the start
  // itself.
  EXPECT_EQ(Player().sensy, 270);
  EXPECT_NEAR(TurnOfAQuarterScreenDrag(), 1.5f * turnAtFirst, 1);
  Open();
  EXPECT_EQ(Settings().sensitivityText->Text(), "1.0");
  EXPECT_EQ(Settings().camLookSensitivitySlider->Value(), 1);
}

TEST_F(SettingsTest, OneTierIsAlwaysChosenAndHoldsFromTheFirstFrameAfterARestart) {
  Open();
  Flip(Settings().lowGraphicsToggle);
  // This tap falls on the tier already chosen and must not switch it off, or no tier would be
  // left.
  Flip(Settings().lowGraphicsToggle);
  EXPECT_EQ(Handles(), "111100");
  EXPECT_EQ(graphicsQuality.Get(), GraphicsQuality::Low);
  const float lowFarClip = Player().playerCam->farClip;

  Kill();
  EXPECT_EQ(Player().playerCam->farClip, lowFarClip);
  EXPECT_EQ(graphicsQuality.Get(), GraphicsQuality::Low);
  EXPECT_FALSE(Game().QualityManager->glassMeshRenderer->IsEnabled());
  Open();
  EXPECT_EQ(Handles(), "111100");
  Flip(Settings().highGraphicsToggle);
  EXPECT_GT(Player().playerCam->farClip, lowFarClip);
  EXPECT_THAT(Player().playerCam->layerCullDistances, testing::Each(0));
}

TEST_F(SettingsTest, DamagedSettingsAreTakenForTheNearestSoundOnes) {
  Game();
  PreparePreferences([](Preferences& saved) {
    // One value lies below the lowest tier and the other far above the highest sensitivity: -4 is
    // taken as Low, and 9000 as the 270 that the slider's right end gives.
    saved.SetInt("graphics", -4);
    saved.SetFloat("cameraLookSensitivity", 9000);
  });
  Open();
  EXPECT_EQ(Handles(), "111100");
  EXPECT_EQ(graphicsQuality.Get(), GraphicsQuality::Low);
  EXPECT_EQ(Player().sensx, 270);
}

TEST_F(SettingsTest, EachTierDrawsMoreThanTheOneBelow) {
  // The inmates walk about between the pictures, and the shadow of one may be in sight in one picture only.
  Named("Inmates").SetActive(false);
  RenderStats below;
  for (const auto& [name, tier] : {std::pair{"low", &Settings().lowGraphicsToggle},
                                   {"medium", &Settings().mediumGraphicsToggle},
                                   {"high", &Settings().highGraphicsToggle}}) {
    Open();
    Flip(*tier);
    // Closed before the pictures, so that the figures measure the scene without the panel over it.
    Close();
    Screenshot(fmt::format("tier-{}", name));
    Screenshot(fmt::format("tier-{}", name));  // The first picture also pays for the shadows that are kept.
    const RenderStats cost = TheRenderer().Stats();
    EXPECT_GT(cost.drawCalls, below.drawCalls) << name;
    EXPECT_GT(cost.triangles, below.triangles) << name;
    // Each tier is compared with the one before it, so the list has to stay in rising order.
    below = cost;
  }
}

TEST_F(SettingsTest, ThePrivacyAndMailButtonsOpenTheirLinks) {
  Open();
  int taps = 0;
  Haptics::Current().onPulse.Subscribe(Owner(), [&](Impact) { ++taps; });
  PrefsManager::isHapticsOn = 1;
  Press(*Settings().privacyPolicyBttn);
  Press(*Settings().emainBttn);
  EXPECT_EQ(taps, 2) << "each button answers the tap";
  EXPECT_THAT(openedLinks, testing::ElementsAre("https://quillory.example/privacy",
                                                "mailto:support@quillory.example?subject=Quillory"));
}

TEST_F(SettingsTest, ThePanelFitsEveryScreenInEveryLanguageAndTheLanguageIsKept) {
  Open();
  // These names just label the pictures and failures. The language itself moves on through
  // NextLanguage(), so the list must follow the manager's order.
  for (const char* language : {"English", "Spanish", "Arabic"}) {
    for (const int width : {960, 1280, 1680}) {
      SetScreenSize({width, 720});
      Frames();
      EXPECT_THAT(LayoutFaults(), IsEmpty()) << language << " at " << width;
      Screenshot(fmt::format("settings-{}-{}", language, width));
    }
    LocalizationsManager::Instance->NextLanguage();
  }

  // The three steps in the loop have come round to English again; this fourth one leads to
  // Spanish, which the ribbon must still show after the restart.
  LocalizationsManager::Instance->NextLanguage();
  Kill();
  Open();
  EXPECT_EQ(The<Label>("SettingsPanel/Ribbon").Text(), "Ajustes");
}

}  // namespace
}  // namespace quillory
