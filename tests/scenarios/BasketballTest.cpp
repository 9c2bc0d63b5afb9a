/*
 * Plays the basketball game in the lunch hall as a player would: walk to the ball, take it with
 * the action button, aim from the free-throw spot and throw. ServedWith() has to come first, since
 * it prepares lunch and starts the game with the guard off. GoToTheBall() and Aim() then place the
 * player, and the tests read the manager's held state, the ball's body and the Swish object that
 * marks a basket. Because the throw is real physics, results are awaited with a time limit, not
 * expected at a fixed frame.
 */
#include "core/hints/Hint.h"
#include "core/hints/HintCanvas.h"
#include "core/interaction/GameplayCanvas.h"
#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvases.h"
#include "core/state/GameConstants.h"
#include "engine/physics/RigidBody.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "minigames/basketball/BasketBallManager.h"
#include "minigames/basketball/BasketballInteractable.h"
#include "prison/consumables/VendingMachineInteractable.h"
#include "prison/guard/GuardManager.h"
#include "scenarios/LunchScenario.h"
#include "support/LunchServed.h"

namespace quillory {
namespace {

/// How far the view looks up for a basket from the free-throw spot: over the backboard.
constexpr float kFreeThrowPitch = 36;

/// In the lunch hall, where the ball lies on the court.
class BasketballTest : public LunchScenario {
 public:
  void ServedWith(const std::function<void(Preferences&)>& more = {}) {
    PreparePreferences([&](Preferences& prefs) {
      ServeLunch(prefs);
      if (more) more(prefs);
    });
    Game().GuardManager->isGuardOffDebug = true;
  }

  BasketBallManager& Manager() { return The<BasketBallManager>("Basketball"); }
  BasketballInteractable& Ball() { return The<BasketballInteractable>("Basketball/Ball"); }
  Vec3 BallPosition() { return Ball().transform.Position(); }
  Vec3 Rim() { return Named("Court/Rim").transform.Position(); }
  bool Scored() { return Named("Basketball/Swish").IsActive(); }
  std::string Hint() { return Game().UICanvases->hintCanvas->regularHint->hintText->Text(); }
  bool CanTap() { return Game().GameplayCanvas->actionBttn->interactable; }

  /// Walks up to where the ball lies and looks at it.
  void GoToTheBall() {
    const Vec3 ball = BallPosition();
    // Stops 1.2 m short of the ball on the side the player comes from. With the ball at (0, 0, 5)
    // and the feet at the origin, the goal is (0, 0, 3.8).
    WalkTo(Vec3(ball.x, 0, ball.z) + Normalized(Flat(Feet() - ball)) * 1.2f);
    LookAt(Ball());
  }
  /// From the free-throw spot, facing the basket.
  void Aim(float pitch) {
    WalkTo(Named("Court/FreeThrowSpot").transform.Position());
    const Vec3 way = Rim() - Feet();
    // Yaw 0 looks along +z, so x comes first in atan2: a way of (1, 0, 1) gives 45 degrees. Face()
    // counts upward pitch as negative, hence the sign.
    Face(Degrees(std::atan2(way.x, way.z)), -pitch);
  }
};

TEST_F(BasketballTest, APlayerTakesTheBallThrowsItFromTheFreeThrowSpotAndScores) {
  ServedWith();
  GoToTheBall();
  EXPECT_EQ(Hint(), "Grab the Basketball");
  Screenshot("basketball-on-the-court");
  TapAction();
  EXPECT_TRUE(Manager().IsHeld());
  EXPECT_TRUE(GameConstants::isBasketBallInHand.Get());
  EXPECT_EQ(Hint(), "Throw it in the Basket");
  Wait(0.3);
  Screenshot("basketball-held");

  // The ray rests while the ball is held: a vending machine, which sells at lunch, does not become the target.
  const auto& machine = The<VendingMachineInteractable>("DynamiteMachine");
  // The customer's side of the machine lies against its forward axis, so the offset is negative.
  WalkTo(machine.transform.Position() + machine.transform.Forward() * -1.6f);
  LookAt(machine.object);
  Wait(0.3);
  EXPECT_EQ(Game().InteractionManager->CurrentHitObject(), nullptr);
  EXPECT_TRUE(Manager().IsHeld());

  Aim(kFreeThrowPitch);
  Screenshot("basketball-aim");
  TapAction();
  EXPECT_FALSE(Manager().IsHeld());
  EXPECT_FALSE(GameConstants::isBasketBallInHand.Get());
  EXPECT_FALSE(CanTap()) << "a second press right after the throw does nothing";
  Wait(0.6);
  Screenshot("basketball-in-flight");
  ASSERT_TRUE(WaitUntil([&] { return Scored(); }, 2));
  Wait(0.1);
  Screenshot("basketball-basket");

  // It drops to the floor and bounces there.
  float highest = 0;
  bool landed = false;
  for (int frame = 0; frame < 120; ++frame) {
    Frames(1);
    const float y = BallPosition().y;
    if (y < 0.2f) landed = true;
    // Heights count only from the first touch of the floor, or the fall from the ring would pass
    // for a bounce.
    if (landed) highest = std::max(highest, y);
  }
  EXPECT_TRUE(landed);
  EXPECT_GT(highest, 0.3f) << "it bounces up again";
  EXPECT_LT(BallPosition().y, 3.f);
}

TEST_F(BasketballTest, AThrowThatLooksUpToTwoDegreesHigherOrLowerStillScores) {
  ServedWith();
  // Gives pitches of 34.25 and 37.75 degrees, just inside the two degrees promised on either side.
  for (const float pitch : {kFreeThrowPitch - 1.75f, kFreeThrowPitch + 1.75f}) {
    SCOPED_TRACE(pitch);
    GoToTheBall();
    TapAction();
    const bool scoredBefore = Scored();
    // A Swish still showing from the first throw would make the second one count before it is
    // thrown.
    if (scoredBefore) Named("Basketball/Swish").SetActive(false);
    Aim(pitch);
    TapAction();
    EXPECT_TRUE(WaitUntil([&] { return Scored(); }, 2.5));
    Wait(2);
    // The next round walks to where the ball lies, so it must have stopped; the 2 s before it also
    // outlast the pause in which it cannot be taken.
    ASSERT_TRUE(WaitUntil([&] { return Length(Ball().object.Get<RigidBody>().Velocity()) < 0.05f; }, 20));
  }
}

TEST_F(BasketballTest, OnlyABallThatDropsIntoTheNetIsABasket) {
  ServedWith();
  const struct {
    const char* how;
    float start;  ///< Metres over the ring's middle.
    float upwards;
    double seconds;
    // At 4 m/s the ball rises at most 0.6 m in 0.15 s, from 0.6 m under the ring to its middle, so
    // the check comes before any fall through the net.
    bool scores;
  } cases[] = {{"up through the net from under it, before it falls back", -0.6f, 4, 0.15, false},
               {"down through the ring", 0.6f, 0, 0.8, true}};
  for (const auto& [how, start, upwards, seconds, scores] : cases) {
    SCOPED_TRACE(how);
    Named("Basketball/Swish").SetActive(false);
    Ball().transform.SetPosition(Rim() + kUp * start);
    // Set even when it is zero, since that removes the speed left from the case before.
    Ball().object.Get<RigidBody>().SetVelocity(kUp * upwards);
    Wait(seconds);
    EXPECT_EQ(Scored(), scores);
  }
}

TEST_F(BasketballTest, TheBallCanBeTakenAgainTwoSecondsAfterTheThrow) {
  ServedWith();
  GoToTheBall();
  TapAction();
  // Keeps the direction and levels the pitch, which takes the upward part out of the throw.
  Face(Facing().y, 0);
  TapAction();
  EXPECT_NEAR(Length(Manager().forwardVel), 1, 1e-3f) << "a flat throw has only the level push";
  EXPECT_NEAR(Manager().arc, 0, 0.1f);
  // The checks fall 1.6 s and 2.1 s after the throw, on either side of the two seconds.
  Wait(1.6);
  EXPECT_FALSE(Ball().canInteract);
  Wait(0.5);
  EXPECT_TRUE(Ball().canInteract);
  const bool rests = WaitUntil([&] { return Length(Ball().object.Get<RigidBody>().Velocity()) < 0.05f; }, 20);
  ASSERT_TRUE(rests);
  GoToTheBall();
  TapAction();
  EXPECT_TRUE(Manager().IsHeld()) << "where it came to rest";
}

TEST_F(BasketballTest, AnArrestWithTheBallInHandLetsItGoAndTheRayComesBack) {
  ServedWith();
  GoToTheBall();
  TapAction();
  GameConstants::caughtReason = CaughtReason::NotInCell;
  Patrol().ArrestPlayer();
  WaitForTheCaughtPanel();
  Press("CaughtPanel/Close");
  Wait(3);
  EXPECT_FALSE(Manager().IsHeld());
  EXPECT_FALSE(GameConstants::isBasketBallInHand.Get());
  // Taking the ball again needs the ray to find it, so this also proves that the ray is back on.
  GoToTheBall();
  TapAction();
  EXPECT_TRUE(Manager().IsHeld());
}

TEST_F(BasketballTest, HandsThatHoldTheToolTakeNoBall) {
  ServedWith();
  GoToTheBall();
  // The tool is put in hand after the walk, so the ball is already the target and the refusal
  // comes from the full hands alone.
  GameConstants::SetToolInHand(1);
  TapAction();
  EXPECT_EQ(Hint(), "Hands Are Full!");
  EXPECT_FALSE(Manager().IsHeld());
  EXPECT_FALSE(GameConstants::isBasketBallInHand.Get());
}

TEST_F(BasketballTest, OutsideLunchTheBallIsNotOffered) {
  BeginAt(10);
  Game().GuardManager->isGuardOffDebug = true;
  const Vec3 ball = BallPosition();
  PlaceAt(ball + Vec3(0, -ball.y, -1.2f));
  LookAt(ball);
  Wait(0.3);
  // Either may hold alone, as when the button serves something else; together they would offer the
  // ball.
  EXPECT_FALSE(Ball().IsTarget() && CanTap());
  // A tap on the middle of the screen, where the ball is in view, must not take it either.
  Tap(ScreenPoint({0.5f, 0.5f}));
  Wait(0.3);
  EXPECT_FALSE(Manager().IsHeld());
  EXPECT_FALSE(GameConstants::isBasketBallInHand.Get());
}

}  // namespace
}  // namespace quillory
