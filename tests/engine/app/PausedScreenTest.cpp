/*
 * Checks that a screen shown over a paused app still gets touches and real time while the scene
 * beneath it rests. The fixture registers a scene with a backdrop, an OwnScreen and a close
 * button; Open pauses the app and shows the screen, and the button's handler undoes both. The
 * tests read two counters, one fed by the screen's real-time callback and one by the scene's
 * OnFrame.
 */
#include "engine/app/PausedScreen.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/PlayTest.h"

namespace quillory {
namespace {

/// A screen of its own, as an ad shows over the paused game: a close button over a backdrop that takes every touch.
struct OwnScreen : Component {
  Ref<Button> close;
  float shownSeconds = 0;
  int framesOfTheScene = 0;

  void Open() {
    App::Current().SetPaused(true);
    PausedScreen::Show(*this, [this](float realSeconds) { shownSeconds += realSeconds; });
  }
  // Stands still while the app is paused, which is how the tests tell scene frames from the
  // screen's own updates.
  void OnFrame() override { ++framesOfTheScene; }
};

class PausedScreenTest : public PlayTest {
 protected:
  PausedScreenTest() {
    setup.scenes = {{"Game", [this](SceneObject& root) {
                       SceneObject& canvas = root.AddChild("Screen").Add<Canvas>(50).object;
                       auto& backdrop = canvas.AddChild("Backdrop").Add<Image>(kBlack);
                       backdrop.rect.CoverScreen();
                       backdrop.catchesTouches = true;
                       // Must be set before the subscription below, which dereferences it as the
                       // handler's owner.
                       screen = canvas.Add<OwnScreen>();
                       auto& close = canvas.AddChild("Close").Add<Button>();
                       close.rect.At(Anchor::kTopRight, {-20, -20}, {80, 80});
                       close.onClick.Subscribe(*screen, [] {
                         PausedScreen::Hide();
                         App::Current().SetPaused(false);
                       });
                       screen->close = close;
                     }}};
  }

  Ref<OwnScreen> screen;
};

TEST_F(PausedScreenTest, WhileTheAppIsPausedItsScreenHearsTheFingerAndMovesOnRealTimeAndTheSceneStandsStill) {
  Frames();
  screen->Open();
  // Taken after Open, so that any scene frame played from here until the close button is pressed
  // shows up as a difference.
  const int sceneFrames = screen->framesOfTheScene;
  const float gameTime = Time::Now();
  Wait(2);
  EXPECT_NEAR(screen->shownSeconds, 2, 0.02);
  EXPECT_EQ(screen->framesOfTheScene, sceneFrames);
  Press(*screen->close);
  EXPECT_FALSE(TheApp().IsPaused());
  EXPECT_FALSE(PausedScreen::IsUp());
  EXPECT_EQ(Time::Now(), gameTime);
  Frames();
  EXPECT_GT(screen->framesOfTheScene, sceneFrames);
}

TEST_F(PausedScreenTest, APausedAppWithoutOneHearsNoFingerAndAScreenGoesDownWithItsOwner) {
  Frames();
  TheApp().SetPaused(true);
  int clicks = 0;
  // Joins the handler from the fixture, so a click that got through would be counted here.
  screen->close->onClick.Subscribe(*screen, [&] { ++clicks; });
  // Taps the bare point, since the button cannot be pressed by a player while the app is paused
  // and no screen is up.
  Tap(screen->close->rect.ScreenRect().Center());
  EXPECT_EQ(clicks, 0);

  TheApp().SetPaused(false);
  screen->Open();
  screen->object.Destroy();
  Frames();  // Destruction takes effect at the end of a frame, which a paused app does not play.
  TheApp().SetPaused(false);
  Frames();
  EXPECT_FALSE(PausedScreen::IsUp());
}

}  // namespace
}  // namespace quillory
