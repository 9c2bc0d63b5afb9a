/*
 * Feeds finger, key and text events to an app with a crate, a joystick and a button, and checks
 * who hears them. Post queues raw events, while the Finger, Key, Tap and Press helpers also play
 * frames, so a test chooses which events share a frame. Crate keeps a journal of presses, ViewDrag
 * sums the movement of fingers, and the fixture counts the button's clicks.
 */
#include <gtest/gtest-spi.h>

#include "engine/input/PressListener.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PointerRouter.h"
#include "support/PlayTest.h"
#include "support/Probe.h"

namespace quillory {
namespace {

using enum FingerEvent::Action;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down the presses on its collider.
class Crate : public Component, public PressListener {
 public:
  Journal presses;
  Vec2 releasePoint;

 private:
  void OnPressStart() override { presses.push_back("start"); }
  void OnPressEnd() override {
    // Kept for the pause test, which checks where a cancelled press is said to have ended.
    releasePoint = Input::PointerPosition();
    presses.push_back(IsOverUi(releasePoint) ? "end over interface" : "end");
  }
};

/// Adds up the movement of the fingers that began over the bare world, as a first-person view does.
class ViewDrag : public Component {
 public:
  Vec2 total;

 private:
  void OnFrame() override {
    for (const Touch& touch : Input::Touches()) {
      // Decided once, when the finger lands, so a drag that began over the world goes on turning
      // the view even when it crosses the interface.
      if (touch.phase == TouchPhase::Began) turnsView[touch.finger] = !IsOverUi(touch.position);
      if (turnsView[touch.finger]) total += touch.delta;
    }
  }

  std::map<int, bool> turnsView;
};

/// A crate in the middle of the view, a joystick bottom left and a button bottom right.
class InputTest : public PlayTest {
 protected:
  static constexpr Vec2 kMiddle{640, 360};
  static constexpr Vec2 kOnJoystick{100, 100};
  static constexpr Vec2 kOnButton{1180, 100};

  InputTest() {
    crate.object.Add<BoxCollider>();
    joystick.rect.At(Anchor::kBottomLeft, {}, {200, 200});
    button.rect.At(Anchor::kBottomRight, {}, {200, 200});
    button.onClick.Subscribe(Owner(), [this] { ++clicks; });
    Frames();
  }

  // Members are initialised in this order before the constructor's body runs, so hud has to stay
  // ahead of the joystick and button built on it.
  Camera& camera = Root().AddChild("Camera").Add<Camera>();
  Crate& crate = Root().AddChild("Crate", {0, 0, 3}).Add<Crate>();
  SceneObject& hud = Root().AddChild("Hud").Add<Canvas>().object;
  Joystick& joystick = hud.AddChild("Joystick").Add<Joystick>();
  Button& button = hud.AddChild("Action").Add<Button>();
  int clicks = 0;
};

TEST_F(InputTest, ThreeFingersAtOnceMoveTheJoystickDragTheViewAndHoldAButton) {
  const ViewDrag& view = camera.object.Add<ViewDrag>();
  Post(FingerEvent{Down, 1, kOnJoystick});
  Post(FingerEvent{Down, 2, {800, 500}});
  FingerDown(3, kOnButton);
  // The joystick finger travels 200 up, far past the stick's reach, so the axis stops at 1. The
  // view finger goes from 800 to 900, hence a total of 100.
  for (int step = 1; step <= 20; ++step) {
    Post(FingerEvent{Move, 1, kOnJoystick + Vec2(0, 10 * step)});
    FingerMove(2, {800 + 5 * step, 500});
  }
  EXPECT_FLOAT_EQ(Input::Axis(Input::kVerticalAxis), 1);
  EXPECT_EQ(view.total, Vec2(100, 0));
  EXPECT_TRUE(button.IsPressed());

  FingerUp(1);
  EXPECT_EQ(Input::RawAxis(Input::kVerticalAxis), 0);
  EXPECT_TRUE(button.IsPressed());
  FingerUp(3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, TapsAndKeyStrokesShorterThanAFrameAreNotLost) {
  // Two whole taps of one finger queued within a single frame. They need several frames to play
  // out, hence the four frames before the clicks are counted.
  for (const FingerEvent::Action action : {Down, Up, Down, Up}) Post(FingerEvent{action, 0, kOnButton});
  Post(KeyEvent{Key::E, true});
  Post(KeyEvent{Key::E, false});
  Post(TextEvent{"é"});
  Type("h");
  // The key is already up again, but counts as held for the frame in which it was pressed.
  EXPECT_TRUE(Input::IsHeld(Key::E) && Input::WasPressed(Key::E));
  EXPECT_EQ(Input::TypedText(), "éh");
  Frames(4);
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(Input::IsHeld(Key::E));
  EXPECT_EQ(Input::TypedText(), "");
  EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, KeysPushTheJoysticksAxesUnlessInputIsFrozen) {
  SceneObject& events = Root().AddChild("Events").Add<EventSystem>().object;
  KeyDown(Key::W);
  KeyDown(Key::Left);
  EXPECT_EQ(Input::RawAxis(Input::kHorizontalAxis), -1);
  // The raw axis jumps to -1 at once, while the smoothed one is still on its way there.
  EXPECT_THAT(Input::Axis(Input::kHorizontalAxis), testing::AllOf(testing::Gt(-1), testing::Lt(0)));
  Wait(0.2);
  EXPECT_EQ(Input::Axis(Input::kVerticalAxis), 1);
  events.SetActive(false);
  EXPECT_EQ(Input::RawAxis(Input::kVerticalAxis), 0);
}

TEST_F(InputTest, APressGoesToTheColliderUnderItAndItsReleaseToTheSameOne) {
  // This point misses the crate. A finger that lands there and then slides onto the crate does not
  // press it either.
  Tap({640, 700});
  Drag({640, 700}, kMiddle);
  EXPECT_THAT(crate.presses, IsEmpty());

  FingerDown(1, kMiddle);
  // The release waits in the queue until the next finger comes down. It lands on the button, but
  // the press belongs to the crate, so there is no click.
  Post(FingerEvent{Up, 1, kOnButton});
  FingerDown(2, {640, 700});
  EXPECT_THAT(crate.presses, ElementsAre("start", "end over interface"));
  EXPECT_EQ(clicks, 0);

  FingerDown(1, kMiddle);
  // The release that follows has nobody left to hear it and must do no harm.
  crate.object.Destroy();
  Frames();
  FingerUp(1);
}

TEST_F(InputTest, APressLooksThroughTheLiveCameraAndIsStoppedByTheInterfaceAndByWalls) {
  Camera& fromBehind = Root().AddChild("Other camera", {0, 0, 9}, Euler(0, 180, 0)).Add<Camera>();
  SceneObject& wall = Root().AddChild("Wall", {0, 0, 6});
  wall.SetLayer(Layer("Wall"));
  wall.Add<BoxCollider>();
  // The new camera looks back from z = 9, so the wall at 6 hides the crate at 3. From the first
  // camera, at the origin, the crate would be in front of the wall.
  Tap(kMiddle);
  // Presses now pass the wall, but the button stands in the way until it is hidden.
  fromBehind.pressThroughLayers = Layer("Wall");
  button.rect.Sized({100, 100});
  Tap(kMiddle);
  EXPECT_THAT(crate.presses, IsEmpty());
  button.object.SetActive(false);
  Tap(kMiddle);
  EXPECT_THAT(crate.presses, ElementsAre("start", "end"));
}

TEST_F(InputTest, APauseOrALossOfFocusEndsEveryTouchAndKeyWithoutAClickOrATap) {
  for (const bool pauses : {true, false}) {
    crate.presses.clear();
    FingerDown(1, kOnJoystick + Vec2(50, 0));
    FingerDown(2, kMiddle);
    FingerDown(3, kOnButton);
    KeyDown(Key::D);
    // Goes away and comes back, with frames played only afterwards, so even so brief an absence
    // has to end the touches.
    for (const bool isAway : {true, false}) pauses ? TheApp().SetPaused(isAway) : TheApp().SetFocused(!isAway);
    Frames();
    EXPECT_EQ(Input::RawAxis(Input::kHorizontalAxis), 0);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_THAT(crate.presses, ElementsAre("start", "end"));
    // On a 1280 by 720 screen no point is more than about 734 from the middle, so the release is
    // reported off the screen and cannot pass for a tap.
    EXPECT_GT(Distance(crate.releasePoint, kMiddle), 1000);
    // The real finger lifts only now; its touch has already ended, so this must not click.
    FingerUp(3);
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_EQ(clicks, 0);
  }
}

TEST_F(InputTest, TheFixtureRefusesToPressWhatAPlayerCouldNot) {
  const auto refusal = [this] {
    testing::TestPartResultArray failures;
    // Collects the failure that Press reports, instead of failing this test, until the lambda
    // returns.
    const testing::ScopedFakeTestPartResultReporter catcher(&failures);
    Press(button);
    return std::string(failures.size() == 0 ? "" : failures.GetTestPartResult(0).message());
  };
  EXPECT_EQ(refusal(), "");
  // The obstacles pile up and none is removed, so each new message also shows that its check comes
  // before the earlier ones. Only the first Press clicks.
  hud.AddChild("Panel").Add<Button>();
  EXPECT_THAT(refusal(), testing::ContainsRegex("covered by .*Panel"));
  button.rect.SetPosition({500, 0});
  EXPECT_THAT(refusal(), testing::HasSubstr("off the screen"));
  hud.SetActive(false);
  EXPECT_THAT(refusal(), testing::HasSubstr("hidden"));
  button.interactable = false;
  EXPECT_THAT(refusal(), testing::HasSubstr("disabled"));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace quillory
