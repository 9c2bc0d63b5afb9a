/*
 * Plays the intro of a new game and checks the camera's glide, the handover to the player's view,
 * the caption's layout, the held-back controls and the sound. SetUp only stores preferences; the
 * game starts when a test first asks for it, so more can be stored before that. The tests take
 * their timing from the manager's initialDelay, so they follow a change of the shot's length
 * within the 5 to 7 s that one of them demands.
 */
#include <fmt/format.h>

#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "engine/audio/Mixer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "prison/tutorial/CutsceneManager.h"
#include "support/GameTest.h"
#include "support/LayoutFaults.h"

namespace quillory {
namespace {

/// A new game: the intro has not been seen, and the chain stands at its first objective. It plays at once.
class IntroTest : public GameTest {
 public:
  void SetUp() override {
    PreparePreferences([](Preferences& prefs) {
      prefs.SetInt(PrefsManager::currentObjective.key, 0);
      prefs.SetInt(PrefsManager::isFirstTimeCutscene.key, 0);
    });
  }

  CutsceneManager& Intro() { return The<CutsceneManager>("Intro"); }
  const Camera& PlayerView() { return *Player().playerCam; }

  /// Whether any canvas of the HUD is on the screen.
  bool HudShows() {
    // One showing canvas of the list is enough. The top bar is asked separately, by its own active
    // flag.
    const std::vector<const Canvas*> showing = Canvas::Showing();
    for (const Ref<Canvas>& canvas : Game().UICanvases->canvasesToTurnOffOn) {
      if (std::ranges::find(showing, canvas.Get()) != showing.end()) return true;
    }
    return Game().UICanvases->topBarCanvas->IsActive();
  }

  // The mean of red, green and blue over all pixels, from 0 for black to 1 for white; alpha is
  // left out. A single pixel of 255, 128, 0 gives 383 / 765, about 0.5. The picture must not be
  // empty.
  float Brightness(const Bitmap& picture) {
    double sum = 0;
    for (const Rgba8 pixel : picture.pixels) sum += pixel.r + pixel.g + pixel.b;
    return static_cast<float>(sum / (3 * 255.0 * static_cast<double>(picture.pixels.size())));
  }
};

TEST_F(IntroTest, GlidesFromTheCorridorToThePlayersEyesAndHandsTheViewOver) {
  int unlocks = 0;
  Component& owner = Owner();  // Starts the game, and with it the mixer.
  // Subscribed before the first frames are played, so that a sound at the very start is counted
  // too. A clip started at volume 0 does not count as heard.
  Service<Mixer>().onSoundStarted.Subscribe(owner, [&](const AudioClip& clip, float volume) {
    if (clip.name == "BlockUnlock" && volume > 0) ++unlocks;
  });

  Frames(2);
  const Camera* shot = Camera::Live();
  ASSERT_NE(shot, &PlayerView());
  EXPECT_TRUE(shot->object.IsWithin(*Intro().cutsceneObj)) << "the shot's own camera is live";
  EXPECT_FALSE(HudShows());
  EXPECT_EQ(PrefsManager::isDoorOpen.Get(), 1);
  const float seconds = Intro().initialDelay;
  EXPECT_GE(seconds, 5);
  EXPECT_LE(seconds, 7);

  // A copy, since the shot's transform moves on and the distance is measured from here.
  const Vec3 start = shot->transform.Position();
  EXPECT_GT(Brightness(Screenshot("intro-start")), 0.35f);
  Wait(seconds / 2);
  EXPECT_GT(Distance(shot->transform.Position(), start), 5) << "it glides";
  EXPECT_GT(Brightness(Screenshot("intro-middle")), 0.35f);
  EXPECT_EQ(unlocks, 1) << "the doors clank";
  // With a shot of 6 s, the waits add up to 5.95 s here and to 6.05 s after the next one, so the
  // checks fall just before and just after the handover.
  Wait(seconds / 2 - 0.05);
  EXPECT_EQ(Camera::Live(), shot);
  // The shot has to end almost exactly on the player's camera, or the switch between the two would
  // show as a jump.
  EXPECT_LT(Distance(shot->transform.Position(), PlayerView().transform.Position()), 0.02f);
  EXPECT_LT(AngleBetween(shot->transform.Rotation(), PlayerView().transform.Rotation()), 1) << "it ends on his eyes";
  EXPECT_GT(Brightness(Screenshot("intro-end")), 0.35f);

  Wait(0.1);
  Screenshot("intro-handover");
  EXPECT_EQ(Camera::Live(), &PlayerView());
  EXPECT_TRUE(HudShows());
  EXPECT_EQ(PrefsManager::isFirstTimeCutscene.Get(), 1);
  EXPECT_EQ(unlocks, 1);
}

TEST_F(IntroTest, TheCaptionFitsBetweenTheBarsOnNarrowAndWideScreens) {
  Wait(2);
  for (const Int2& screen : {Int2{960, 720}, Int2{1680, 720}}) {
    SetScreenSize(screen);
    // The new size needs a frame to reach the layout before it is pictured and measured.
    Frames();
    Screenshot(fmt::format("intro-caption-{}", screen.x));
    EXPECT_THAT(LayoutFaults(), testing::IsEmpty()) << screen.x;
  }
}

TEST_F(IntroTest, ThePlayerStaysAtHisPlaceUntilTheViewIsHis) {
  Frames(2);
  const Vec3 feet = Feet();
  // The key stays down through the whole shot, so the same press that moves nothing now must carry
  // him once the view is his.
  KeyDown(Key::W);
  Wait(Intro().initialDelay - 0.1);
  EXPECT_LT(Distance(Feet(), feet), 0.01f);
  Wait(0.6);
  EXPECT_GT(Distance(Feet(), feet), 0.3f) << "he walks once the shot is over";
}

TEST_F(IntroTest, IsSilentWithTheEffectsOff) {
  PreparePreferences([](Preferences& prefs) { prefs.SetInt(PrefsManager::isSfxOn.key, 0); });
  bool isHeard = false;
  Component& owner = Owner();  // Starts the game, and with it the mixer.
  // The flag is only ever raised, so one audible clank anywhere in the shot fails the test, even
  // if silent ones follow.
  Service<Mixer>().onSoundStarted.Subscribe(
      owner, [&](const AudioClip& clip, float volume) { isHeard |= clip.name == "BlockUnlock" && volume > 0; });
  Wait(Intro().initialDelay);
  EXPECT_FALSE(isHeard);
}

}  // namespace
}  // namespace quillory
