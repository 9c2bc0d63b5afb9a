/*
 * Places two levers in front of the player and steers the view, the finger and the action button
 * to see which lever becomes the target and what it is told. Levers write their callbacks into one
 * shared list, which the tests compare in order. The button's tap, hold and highlight states are
 * read from the HUD as a short string. Turning the view comes first in most cases, since the
 * target follows from what is looked at.
 */
#include "art/ui/Icons.h"
#include "core/hints/Hint.h"
#include "core/hints/HintCanvas.h"
#include "core/interaction/ContinuousButtonHandler.h"
#include "core/interaction/GameplayCanvas.h"
#include "core/interaction/InteractionManager.h"
#include "core/interaction/TapInteractable.h"
#include "core/panels/UICanvases.h"
#include "core/state/GameConstants.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/wiring/Interaction.h"
#include "support/TestGround.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Records each callback as a verb plus the hint text, such as "pull first". Clearing isOiled makes
// the lever refuse interaction, which stands for a precondition that can change at any time.
class Lever : public TapInteractable {
 public:
  // Has to be set before the first callback, which uses it unchecked; AddLever does so.
  std::vector<std::string>* events = nullptr;
  bool isOiled = true;

 private:
  bool IsAvailable() const override { return isOiled; }
  void OnInteracted() override { events->push_back("pull " + hintStr); }
  void OnLookAt() override { events->push_back("at " + hintStr); }
  void OnLookAway() override { events->push_back("away " + hintStr); }
};

/// Two levers side by side, before a wall and on diggable ground. The view begins on the wall.
class InteractionTest : public TestGround {
 public:
  // The levers are member initialisers, so they already stand when this body adds the wall and
  // turns the view to it.
  InteractionTest() {
    Named("TestFloor").SetLayer(Layers::kGround);
    AddBlock({0, 2, 9}, {30, 4, 1});
    Face(-45);
  }

  Lever& AddLever(const std::string& name, Vec3 place) {
    auto& lever = AddInteractionPoint<Lever>(AddBlock(place, {1, 4, 1}), Icons::Rope());
    lever.hintStr = name;
    lever.events = &events;
    return lever;
  }

  // Leaves the list empty, so the next check sees only newer events.
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }
  static bool IsOutlined(const Lever& lever) { return lever.object.Get<Outline>().IsEnabled(); }
  bool ShowsHint() {
    // Gives the hint time to finish appearing or hiding, so calling this also moves the test's
    // clock on.
    Wait(0.6);
    return Game().UICanvases->hintCanvas->regularHint->hintCanvasGO->IsActive();
  }
  const Sprite& Icon() { return Game().UICanvases->actionIcon->sprite; }
  // Yields for example "tap lit", "hold lit", a bare "hold", or an empty string when the button is
  // off.
  std::string Mode() const {
    return std::string(hud.actionBttn->interactable ? "tap" : "") + (hold.isOn ? "hold" : "") +
           (hud.actionBttnHighlighter->IsActive() ? " lit" : "");
  }

  std::vector<std::string> events;
  InteractionManager& manager = *Game().InteractionManager;
  // The hold handler below is bound through this reference, so the order of the two matters.
  GameplayCanvas& hud = *Game().GameplayCanvas;
  ContinuousButtonHandler& hold = *hud.actionBttnContinuous;
  Lever& first = AddLever("first", {2, 2, 3});
  Lever& second = AddLever("second", {3, 2, 3});
};

TEST_F(InteractionTest, ALookOutlinesAPointAndArmsTheButtonForItAlone) {
  LookAt(first);
  EXPECT_TRUE(IsOutlined(first));
  EXPECT_TRUE(ShowsHint());
  EXPECT_EQ(Icon(), Icons::Rope());
  EXPECT_EQ(Mode(), "tap lit");
  TapAction();

  // Suppresses only the outline; the hint and the tap must still work.
  second.outlineState->stopOutline = true;
  LookAt(second);
  EXPECT_FALSE(IsOutlined(first) || IsOutlined(second));
  EXPECT_TRUE(ShowsHint());
  TapAction();

  Face(60);
  EXPECT_FALSE(ShowsHint());
  EXPECT_EQ(Icon(), manager.defaultActionIcon);
  EXPECT_EQ(Mode(), "");
  EXPECT_THAT(events, ElementsAre("at first", "pull first", "away first", "at second", "pull second", "away second"));
}

TEST_F(InteractionTest, APointThatIsTooFarOrRefusesIsNoTarget) {
  PlaceAt(kOrigin + Vec3(2, 0, -4.49f));
  EXPECT_TRUE(first.IsTarget());
  // The two positions are 0.02 apart and lie on either side of the reach.
  PlaceAt(kOrigin + Vec3(2, 0, -4.51f));
  EXPECT_FALSE(first.IsTarget());
  PlaceAt(kOrigin + kRight * 2.f);
  first.SetInteractable(false);
  Frames(2);
  EXPECT_THAT(events, ElementsAre("at first", "away first", "at first", "away first"));
}

TEST_F(InteractionTest, TheRayCanBeSwitchedOffAndTheTargetOfferedAnew) {
  Wait(1);
  LookAt(first);
  manager.ResetAndOffRaycast();
  // With the ray off this must not bring the target back, hence no further event during the wait.
  manager.ResetRaycastIfInteractableIs(first);
  Wait(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("at first", "away first"));
  manager.ResetRaycast();
  Frames(2);
  // Naming a lever that is not the target changes nothing; naming the first one below yields
  // another "away" and "at".
  manager.ResetRaycastIfInteractableIs(second);
  Frames(2);
  manager.ResetRaycastIfInteractableIs(first);
  Frames(2);
  TapAction();
  EXPECT_THAT(TakeEvents(), ElementsAre("at first", "away first", "at first", "pull first"));

  GameConstants::isBasketBallInHand = true;
  // The view is on the wall again, yet with the ball in hand the old target is kept.
  Face(-45);
  EXPECT_TRUE(first.IsTarget());
}

TEST_F(InteractionTest, OnlyAStillPressOnTheTargetIsATap) {
  const Vec2 middle = ScreenPoint({0.5f, 0.5f});
  // Presses, moves, runs the given step while the finger is down, then releases. It clears the
  // list first, so true means that this very press pulled a lever.
  const auto taps = [&](
                        Vec2 from, Vec2 travel = {}, const std::function<void()>& meanwhile = [] {}) {
    events.clear();
    FingerDown(1, from);
    FingerMove(1, from + travel);
    meanwhile();
    FingerUp(1);
    return std::ranges::any_of(events, [](const std::string& event) { return event.starts_with("pull"); });
  };
  LookAt(first);
  // A move of (3, 4) is 5 long and still a tap, while 5.1 is too far.
  EXPECT_TRUE(taps(middle, {3, 4}));
  EXPECT_FALSE(taps(middle, {-5.1f, 0}));
  EXPECT_FALSE(taps(Player().playerCam->WorldToScreen(second.transform.PointToWorld({0.3f, 0, -0.5f}))));

  SceneObject& cover = hud.object.AddChild("Cover");
  EXPECT_FALSE(taps(middle, {}, [&] { cover.Add<Button>().rect.CoverScreen(); }));
  cover.SetActive(false);
  EXPECT_FALSE(taps(middle, {}, [&] { Player().FreezePlayer(); }));
  Player().UnFreezePlayer();
  // Passes again once cover and freeze are gone, so the refusals above left nothing behind.
  EXPECT_TRUE(taps(middle));

  GameConstants::isTutorial = true;
  // During the tutorial a tap on the view is ignored, but the button still pulls.
  EXPECT_FALSE(taps(middle));
  TapAction();
  EXPECT_THAT(events, ElementsAre("pull first"));
}

TEST_F(InteractionTest, NeitherATapNorTheButtonGetsRoundAPrecondition) {
  first.isOiled = false;
  Face(0, 60);
  LookAt(first);
  EXPECT_FALSE(IsOutlined(first));
  EXPECT_EQ(Mode(), "");
  Tap(ScreenPoint({0.5f, 0.5f}));
  EXPECT_THAT(events, IsEmpty());

  LookAt(second);
  // The lever turns unavailable after the button was armed, so availability has to be checked
  // again at the press.
  second.isOiled = false;
  TapAction();
  // The first lever gets "away" without ever having had "at", because it refused when looked at.
  EXPECT_THAT(events, ElementsAre("away first", "at second"));
}

TEST_F(InteractionTest, TheButtonStaysHeldOnDiggableGroundAndNowhereElse) {
  const Vec3 atItsFoot = kOrigin + Vec3(1.6f, 0, 2.2f);
  LookAt(first);
  LookAt(atItsFoot);
  EXPECT_EQ(Mode(), "hold lit");
  FingerDown(1, hud.actionBttn->rect.ScreenRect().Center());
  Face(10, 50);
  WalkAhead(0.2);
  EXPECT_TRUE(hold.isPointerDown);
  // The finger is still down here; losing the ground alone ends the hold.
  Face(-10);
  EXPECT_FALSE(hold.isPointerDown);
  EXPECT_EQ(Mode(), "");
  FingerUp(1);

  LookAt(atItsFoot);
  events.clear();
  HoldAction(0.2);
  EXPECT_FALSE(hold.isPointerDown);
  LookAt(first);
  TapAction();
  EXPECT_THAT(events, ElementsAre("at first", "pull first"));

  Named("TestFloor").SetLayer(Layers::kStoreInterior);
  LookAt(atItsFoot);
  // On this layer the button still offers a hold, but without the highlight.
  EXPECT_EQ(Mode(), "hold");
}

TEST_F(InteractionTest, AHoldKeepsItsPurposeUntilItIsGivenAnother) {
  hud.ActivateActionBttn(false, true, true);
  // With the last argument false the purpose stays as it was; with it true, the second argument
  // chooses between the two.
  hud.ActivateActionBttn(false, false, false);
  EXPECT_TRUE(hold.isPickForPlacement && !hold.isPlaceInRack);
  hud.ActivateActionBttn(false, false, true);
  EXPECT_TRUE(!hold.isPickForPlacement && hold.isPlaceInRack);
}

TEST_F(InteractionTest, ADestroyedTargetTakesItsHintAndItsButtonAlongEvenAgainstTheSky) {
  // Aims high on the lever so that nothing lies behind it: after its removal the ray hits no
  // object that could trigger the clean-up.
  LookAt(first.transform.Position() + kUp * 1.5f);
  ASSERT_TRUE(first.IsTarget() && ShowsHint());
  first.object.Destroy();
  EXPECT_FALSE(ShowsHint());
  EXPECT_EQ(Icon(), manager.defaultActionIcon);
  EXPECT_EQ(Mode(), "");
}

}  // namespace
}  // namespace quillory
