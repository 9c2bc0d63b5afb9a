/*
 * Drives buttons, a joystick, a slider, a scroll view and a world canvas with simulated fingers
 * and keys, and checks what comes out of them. The fixture puts one counted button and one
 * joystick on the inherited canvas, where canvas units are screen pixels. A press on that button
 * has two observers: the click subscription raises a shared count, while an Ear on the same object
 * logs the raw pointer events, so comparing them shows what the button itself holds back. Other
 * buttons made through the same helper raise the same count, so expected clicks are running totals
 * within a test.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/WorldCanvas.h"

namespace quillory {
namespace {

using testing::ElementsAre;

class Ear : public Component, public PointerListener {
 public:
  // Empties the log while returning it, so each expectation covers only what was heard since the
  // last one.
  std::string Take() { return std::exchange(heard, {}); }

 private:
  void OnPointerDown(const Pointer&) override { heard += "down "; }
  void OnPointerUp(const Pointer&) override { heard += "up "; }
  void OnPointerExit(const Pointer&) override { heard += "exit "; }
  void OnClick(const Pointer&) override { heard += "click "; }

  std::string heard;
};

class ControlsTest : public UiTest {
 public:
  static constexpr Vec2 kOnButton{1050, 150};
  static constexpr Vec2 kStickMiddle{100, 100};

  Button& Counted(SceneObject& object) {
    auto& added = object.Add<Button>();
    added.onClick.Subscribe(Owner(), [this] { ++clicks; });
    return added;
  }
  // Keys and the joystick feed the same two axes, so this reads the result of either.
  static Vec2 Push() { return {Input::RawAxis(Input::kHorizontalAxis), Input::RawAxis(Input::kVerticalAxis)}; }

  // Keep this order: `button` is built on the base class's `top`, and `ear` is added to the object
  // that `button` belongs to.
  int clicks = 0;
  SceneObject& events = Root().AddChild("Events").Add<EventSystem>().object;
  Button& button = Counted(Box(top, {1000, 100}, {100, 100}));
  Ear& ear = button.object.Add<Ear>();
  Joystick& stick = Box(top, {0, 0}, {200, 200}).Add<Joystick>();
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenReleasedOnItAndInteractable) {
  button.object.AddChild("Icon").Add<Image>().catchesTouches = true;
  Tap(kOnButton);
  EXPECT_EQ(ear.Take(), "down up click ");
  Drag(kOnButton, {700, 150});
  EXPECT_EQ(ear.Take(), "down exit up ");

  // Switching off `interactable` holds back only the button's own click. The pointer events still
  // arrive and the button still counts as UI, so the count stays at 1 from the first tap.
  button.interactable = false;
  Tap(kOnButton);
  EXPECT_EQ(ear.Take(), "down up click ");
  EXPECT_TRUE(IsOverUi(kOnButton));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AButtonThatShrinksFromUnderARestingFingerStillClicks) {
  FingerDown(0, {1002, 150});
  // Scaled about its middle, the button now spans 1007.5 to 1092.5 across, so the finger at 1002
  // and then 1003 is outside it without having really left.
  button.transform.SetLocalScale(0.85f);
  FingerMove(0, {1003, 150});
  FingerUp(0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, OnlyWhatCatchesTouchesOnAHearingCanvasCoversAButton) {
  auto& above = Root().AddChild("Above").Add<Canvas>(1);
  // The veil lies over the button and the middle of the screen alike, but an image blocks nothing
  // until it catches touches.
  auto& veil = above.object.AddChild("Veil").Add<Image>();
  EXPECT_EQ(PressTargetAt(kOnButton), &button.object);
  EXPECT_FALSE(IsOverUi({640, 360}));

  veil.catchesTouches = true;
  EXPECT_EQ(PressTargetAt(kOnButton), nullptr);
  EXPECT_TRUE(IsOverUi({640, 360}));

  above.hearsTouches = false;
  EXPECT_EQ(PressTargetAt(kOnButton), &button.object);
}

TEST_F(ControlsTest, WhateverTakesAButtonAwayInMidPressReleasesItWithoutAClick) {
  // Each switch takes away something the press depends on: the button's object, its canvas, the
  // canvas's hearing, or the event system.
  const std::vector<std::function<void(bool)>> switches{
      [&](bool on) { button.object.SetActive(on); }, [&](bool on) { canvas.SetEnabled(on); },
      [&](bool on) { canvas.hearsTouches = on; }, [&](bool on) { events.SetActive(on); }};
  for (const auto& turn : switches) {
    FingerDown(0, kOnButton);
    turn(false);
    Frames();
    EXPECT_EQ(ear.Take(), "down up ");
    EXPECT_FALSE(button.IsPressed());
    // Coming back must not resume the old press, so lifting the finger afterwards is heard by
    // nobody.
    turn(true);
    FingerUp(0);
    EXPECT_EQ(ear.Take(), "");
  }
  FingerDown(0, kOnButton);
  button.object.Destroy();
  // The button and its ear go with their object, so from here on only the count may be read.
  Frames();
  FingerUp(0);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, TheJoystickFollowsItsOwnFingerWhileOthersPressAndRoam) {
  stick.knob = UiRect::Of(stick.object.AddChild("Knob")).Sized({50, 50});
  FingerDown(0, kStickMiddle + Vec2(35, 0));
  EXPECT_THAT(Push(), IsNear(Vec2(0.5f, 0), 1e-4f));

  FingerDown(1, kOnButton);
  // This finger starts on empty screen and then slides onto the stick, which must neither take it
  // over nor lose finger 0.
  FingerDown(2, {640, 360});
  FingerMove(2, {20, 100});
  // The offset (300, 400) is 500 long and is cut to length 1, giving (0.6, 0.8). The knob stops 70
  // units out, at (42, 56); the earlier push of 35 was half of that.
  FingerMove(0, kStickMiddle + Vec2(300, 400));
  EXPECT_THAT(Push(), IsNear(Vec2(0.6f, 0.8f), 1e-4f));
  EXPECT_THAT(stick.knob->Position(), IsNear(Vec2(42, 56), 0.01f));
  EXPECT_TRUE(button.IsPressed() && stick.IsPressed());

  // Off and on again with no frame in between still has to drop the push and the press, although
  // finger 0 never lifted.
  stick.object.SetActive(false);
  stick.object.SetActive(true);
  Frames();
  EXPECT_EQ(Push(), Vec2());
  EXPECT_FALSE(stick.IsPressed());
}

TEST_F(ControlsTest, KeysPushOnlyWhileTheJoystickShowsAndInputIsLive) {
  KeyDown(Key::W);
  // W stays held throughout, so the first check of the second round also proves that the push
  // returned once the stick was shown again.
  for (SceneObject* object : {&stick.object, &events}) {
    EXPECT_EQ(Push(), Vec2(0, 1));
    object->SetActive(false);
    Frames();
    EXPECT_EQ(Push(), Vec2());
    object->SetActive(true);
    Frames();
  }
  canvas.SetEnabled(false);
  Frames();
  EXPECT_EQ(Push(), Vec2()) << "the stick is off the screen with its canvas";
  canvas.SetEnabled(true);
  Frames();
  EXPECT_EQ(Push(), Vec2(0, 1));
}

TEST_F(ControlsTest, ASliderReportsEachChangeOnceAndMovesItsParts) {
  auto& slider = Box(top, {400, 300}, {200, 40}).Add<Slider>();
  UiRect& fill = UiRect::Of(slider.object.AddChild("Fill"));
  UiRect& handle = UiRect::Of(slider.object.AddChild("Handle")).Sized({20, 40});
  slider.SetParts(fill, handle);
  slider.wholeNumbers = true;
  slider.SetRange(10, 20);
  std::vector<float> values;
  slider.onValueChanged.Subscribe(Owner(), [&](float value) { values.push_back(value); });

  // Across 400 to 600 the range is 10 to 20, so 443 gives 12.15 and 445 gives 12.25. Both round to
  // 12, which is reported once; 900 is past the end and gives 20.
  FingerDown(0, {443, 320});
  FingerMove(0, {445, 320});
  FingerMove(0, {900, 600});
  FingerUp(0);
  slider.SetValueWithoutNotify(15);
  EXPECT_THAT(fill.ScreenRect(), IsRect(400, 300, 500, 340));
  EXPECT_THAT(handle.ScreenRect(), IsRect(490, 300, 510, 340));
  // A range of one value forces the slider from 15 to 3, and that change is reported, unlike the
  // silent 15 before it.
  slider.SetRange(3, 3);

  slider.interactable = false;
  auto& toggle = slider.object.Add<Ear>();
  Tap({590, 320});
  EXPECT_EQ(toggle.Take(), "down up click ");
  EXPECT_THAT(values, ElementsAre(12, 20, 3));
}

TEST_F(ControlsTest, DraggingOverAButtonScrollsItsListWhichThenCoastsEvenInAPause) {
  auto& view = Box(top, {400, 200}, {200, 300}).Add<ScrollView>();
  view.content.Add<Column>();
  // Thirteen rows of 100 in a view 300 high leave 1000 to scroll. The third row is at 200 to 300
  // on screen and the fourth just below the view's edge.
  for (int i = 0; i < 13; ++i) Counted(Box(view.content, {}, {kFill, 100}));
  float reported = 1;
  view.onScroll.Subscribe(Owner(), [&](float position) { reported = position; });
  Time::SetScale(0);

  Tap({500, 250});
  Tap({500, 150});
  EXPECT_EQ(clicks, 1) << "the fourth button is clipped away";

  // Moving up by 80 of the 1000 takes the position from 1 to 0.92. The drag starts on a button but
  // must not click it.
  Drag({500, 210}, {500, 290}, 0.2);
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(reported, 0.92f, 0.02f);
  // The time scale is 0, so the position can only fall further if coasting ignores it.
  Wait(3);
  EXPECT_LT(reported, 0.85f);

  view.SetNormalizedPosition(-1);
  EXPECT_THAT(RectOf(*view.content.Children().back()), IsRect(400, 200, 600, 300));
  // With one row left the content is shorter than the view, and the row must sit at the top, not
  // the bottom.
  for (size_t i = 1; i < 13; ++i) view.content.Children()[i]->SetActive(false);
  EXPECT_THAT(RectOf(*view.content.Children().front()), IsRect(400, 400, 600, 500));
}

TEST_F(ControlsTest, AWorldButtonIsPressedThroughTheCameraFromItsFront) {
  Root().AddChild("Camera", {0, 1, 0}).Add<Camera>();
  auto& sign = Root().AddChild("Sign", {0.5f, 1, 3}, Euler(0, 20, 0)).Add<WorldCanvas>(Vec2(400, 200));
  // The button's middle is 150 right of and 50 above the canvas's middle. At 400 units to a metre
  // that is (0.375, 0.125), which the camera must project to the same pixel.
  const Vec2 point = Counted(Box(sign.object, {300, 100}, {100, 100})).rect.ScreenRect().Center();
  EXPECT_THAT(point,
              IsNear(Vec2(Camera::Live()->WorldToScreen(sign.transform.PointToWorld({0.375f, 0.125f, 0}))), 3.f));
  EXPECT_FALSE(IsOverUi(point));

  sign.hearsTouches = true;
  Tap(point);
  EXPECT_EQ(clicks, 1);

  // Turned round, the sign shows its back and hears nothing, until `facesCamera` brings its front
  // to the viewer again.
  sign.transform.SetLocalRotation(Euler(0, 180, 0));
  EXPECT_FALSE(IsOverUi(RectOf(*sign.object.Children()[0]).Center()));
  sign.facesCamera = true;
  EXPECT_TRUE(IsOverUi(RectOf(*sign.object.Children()[0]).Center()));
}

}  // namespace
}  // namespace quillory
