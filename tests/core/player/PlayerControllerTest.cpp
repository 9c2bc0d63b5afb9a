/*
 * Drives the first-person player with fingers, keys and direct calls, and checks the view, the
 * feet, the head and the cameras. Facing gives pitch in x, positive when looking down, and yaw in
 * y, while places are mostly measured from kOrigin. The view and the head ease towards their
 * goals, so a test waits a moment after an input before it compares. Many cases check that an
 * interruption, such as a lock, a freeze, a pause or a second teleport, leaves no stale input or
 * motion behind.
 */
#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "engine/audio/Mixer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Joystick.h"
#include "prison/climbing/ClimbManager.h"
#include "scenes/gameplay/wiring/Player.h"
#include "support/TestGround.h"

namespace quillory {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class PlayerControllerTest : public TestGround {
 public:
  static constexpr Vec2 kFirst{0.55f, 0.6f};
  static constexpr Vec2 kSecond{0.45f, 0.6f};

  // The yaw gained is twice the sensitivity times the share of the screen crossed: 2 * 200 * 0.05
  // gives the 20 degrees that the finger tests expect.
  PlayerControllerTest() { Player().sensx = Player().sensy = 200; }

  /// The yaw that the view gains when a finger that came down at `start` moves right by a twentieth of the screen.
  float TurnBy(int finger, Vec2 start) {
    const float before = Facing().y;
    FingerMove(finger, ScreenPoint(start + Vec2(0.05f, 0)));
    Wait(0.3);
    // Rounding removes the small remainder that the easing leaves, so results can be compared
    // exactly.
    const float turn = Round(Facing().y - before);
    // Going back to the start undoes the turn, so calls can follow one another with the same
    // finger.
    FingerMove(finger, ScreenPoint(start));
    Wait(0.3);
    return turn;
  }

  Transform& AddMarker(Vec3 feet, float pitch, float yaw) {
    // A marker describes the player's centre, so the wanted place of the feet is raised by the
    // centre height.
    return Root().AddChild("Marker", kOrigin + feet + kUp * kPlayerCenterHeight, Euler(pitch, yaw, 0)).transform;
  }
};

TEST_F(PlayerControllerTest, ADragTurnsTheViewPromptlyAndThePitchStopsAtItsLimits) {
  Player().sensx = 120;
  // Half the screen at sensitivity 120 gives 2 * 120 * 0.5 = 120 degrees.
  Drag(ScreenPoint({0.3f, 0.6f}), ScreenPoint({0.8f, 0.6f}));
  Wait(0.1);
  EXPECT_THAT(Facing(), IsNear(Vec2(0, 120), 0.2f));
  // Both vertical drags cover 0.6 of the screen, more than enough to reach the limits, which
  // differ: 85 degrees down and 80 up.
  Drag(ScreenPoint({0.55f, 0.6f}), ScreenPoint({0.55f, 0}));
  Wait(0.3);
  EXPECT_NEAR(Facing().x, 85, 0.1f);
  Drag(ScreenPoint({0.55f, 0.4f}), ScreenPoint({0.55f, 1}));
  Wait(0.3);
  EXPECT_NEAR(Facing().x, -80, 0.1f);
  // The orientation stays upright whatever the pitch, so it carries the yaw alone.
  EXPECT_THAT(Player().orientation->Up(), IsNear(kUp, 1e-4f));
}

TEST_F(PlayerControllerTest, TheModeChoosesWhichOfTwoFingersTurnsTheView) {
  FingerDown(1, ScreenPoint(kFirst));
  FingerDown(2, ScreenPoint(kSecond));
  for (const auto& [mode, turns] : {std::pair{TouchDetectMode::All, Vec2(20, 20)},
                                    {TouchDetectMode::LastTouch, {0, 20}},
                                    {TouchDetectMode::FirstTouch, {20, 0}}}) {
    Player().lookFingers.m_TouchDetectMode = mode;
    EXPECT_EQ(TurnBy(1, kFirst), turns.x);
    EXPECT_EQ(TurnBy(2, kSecond), turns.y);
  }
  FingerUp(1);
  // The mode is still FirstTouch. With finger 1 lifted, finger 2 becomes the first and takes over
  // the view.
  EXPECT_EQ(TurnBy(2, kSecond), 20);
}

TEST_F(PlayerControllerTest, ALockOrAFreezeDropsTheDragAndTheNextFingerTurnsAgain) {
  FingerDown(1, ScreenPoint(kFirst));
  Player().LockCamRotation();
  // Finger 1 came down before the lock, so its drag is dropped. After the unlock a finger has to
  // come down anew.
  EXPECT_EQ(TurnBy(1, kFirst), 0);
  FingerUp(1);
  EXPECT_THAT([&] { Face(90); }, ThrowsMessage<std::exception>(HasSubstr("locked")));
  Player().UnlockCamRotation();
  FingerDown(2, ScreenPoint(kSecond));
  EXPECT_EQ(TurnBy(2, kSecond), 20);

  Player().FreezePlayer();
  // The freeze acts on finger 2, which was turning the view a moment ago.
  EXPECT_EQ(TurnBy(2, kSecond), 0);
  FingerUp(2);
  Player().UnFreezePlayer();
  FingerDown(3, ScreenPoint(kFirst));
  EXPECT_EQ(TurnBy(3, kFirst), 20);
}

TEST_F(PlayerControllerTest, TheJoystickWalksAtThreeMetresASecondWhileAnotherFingerLooks) {
  // Looking 60 degrees down must not slow the walk or tilt it into the floor.
  Face(90, 60);
  const Vec2 stick = The<Joystick>().rect.ScreenRect().Center();
  FingerDown(1, stick);
  FingerMove(1, stick + Vec2(50, 50));
  Wait(1);
  // At yaw 90 forward is +x and right is -z, so pushing the stick diagonally leads along (1, 0,
  // -1). Normalising keeps the diagonal at 3 metres, no faster than straight ahead.
  EXPECT_THAT(Feet() - kOrigin, IsNear(Normalized({1, 0, -1}) * 3.f, 0.15f));
  EXPECT_THAT(Facing(), IsNear(Vec2(60, 90), 0.2f));
  FingerDown(2, ScreenPoint(kFirst));
  EXPECT_EQ(TurnBy(2, kFirst), 20);

  FingerUp(1);
  // A few frames are allowed for coming to a halt before the resting place is noted.
  Frames(4);
  const Vec3 stop = Feet();
  Wait(1);
  EXPECT_THAT(Feet(), IsNear(stop, 0.01f));
}

TEST_F(PlayerControllerTest, FootstepsSoundOnlyWhileWalkingWithEffectsOn) {
  int steps = 0;
  // The comparison adds 1 for a footstep and 0 for other sounds.
  Service<Mixer>().onSoundStarted.Subscribe(Owner(),
                                            [&](const AudioClip& clip, float) { steps += clip.name == "Footstep"; });
  WalkAhead(1);
  // Standing still for a second adds no step to the two from the walk.
  Wait(1);
  EXPECT_EQ(steps, 2);
  PrefsManager::isSfxOn = 0;
  WalkAhead(1);
  EXPECT_EQ(steps, 2);
}

TEST_F(PlayerControllerTest, TheHeadBobsGentlyAndRestsAtTheSameHeightAfterAPauseInMidStride) {
  const auto eyeHeight = [&] { return Player().playerCam->transform.Position().y; };
  KeyDown(Key::W);
  float highest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    const float before = eyeHeight();
    Frames();
    // The limit per frame rules out jumps in the bob, while the later check on the highest point
    // makes sure that there is a bob at all.
    EXPECT_NEAR(eyeHeight(), before, 0.005f);
    highest = std::max(highest, eyeHeight());
  }
  ASSERT_GT(highest, kPlayerEyeHeight + 0.015f);
  // The pause should strike near the top of a stride, where a head left in place would be furthest
  // from its rest.
  ASSERT_TRUE(WaitUntil([&] { return eyeHeight() > highest - 0.002f; }));
  // No key release follows, so the pause itself has to end the walk for the head to come to rest.
  TheApp().SetPaused(true);
  TheApp().SetPaused(false);
  Wait(2);
  EXPECT_NEAR(eyeHeight(), kPlayerEyeHeight, 0.005f);
}

TEST_F(PlayerControllerTest, AHeadThatWasMovedAwayStaysThereWhilePlayIsPausedAndThenGlidesBack) {
  Wait(1);
  Transform& head = *Player().playerCamRoot;
  const Vec3 rest = head.LocalPosition();
  Time::SetScale(0);
  head.SetLocalPosition(rest + kRight);
  Frames(5);
  // While the time scale is 0 the head keeps its full offset of 1.
  EXPECT_NEAR(Distance(head.LocalPosition(), rest), 1, 0.001f);
  Time::SetScale(1);
  Frames(2);
  // Two frames later more than half the offset is left, so the head glides back and does not snap.
  EXPECT_GT(Distance(head.LocalPosition(), rest), 0.5f);
  Wait(2);
  EXPECT_NEAR(Distance(head.LocalPosition(), rest), 0, 0.001f);
}

TEST_F(PlayerControllerTest, ASlopeIsWalkedFasterAndDoesNotSlideWhoeverStandsOnIt) {
  AddBlock({0, 0, 1}, {4, 0.1f, 20}, Euler(-30, 0, 0));
  Player().slopeMovePower = 1.5f;
  // The first walk only brings the player onto the incline.
  WalkAhead(0.8);
  Wait(1);
  const Vec3 halfWay = Feet();
  // Standing on the slope for two seconds would reveal any slow slide.
  Wait(2);
  EXPECT_THAT(Feet(), IsNear(halfWay, 0.02f));
  WalkAhead(1);
  // One second covers about 4 metres along the incline, against 3 on the flat.
  EXPECT_THAT(Feet() - halfWay, IsNear(Euler(-30, 0, 0) * kForward * 4.f, 0.25f));
}

TEST_F(PlayerControllerTest, AFallIsFasterThanTheWorldsGravity) {
  Player().gravityMultiplier = 1;
  PlaceAt(kOrigin + kUp * 20.f);
  Wait(1);
  // Gravity of 9.8 alone would give a drop of 4.9 metres in one second. The expected drop is about
  // twice that, so a multiplier of 1 adds the same pull again.
  EXPECT_NEAR(Feet().y, 20 - 9.8f, 1.3f);
}

TEST_F(PlayerControllerTest, AViewJustAboveTheHorizonIsKept) {
  Player().TakePlayerTo(AddMarker({2, 0, 3}, -5, 200));
  // A yaw of 200 reads as -160. A pitch of -5 must not be taken as 355, which would be clamped to
  // the lower limit of 85.
  EXPECT_THAT(Facing(), IsNear(Vec2(-5, -160), 0.1f));
  Wait(0.5);
  EXPECT_THAT(Facing(), IsNear(Vec2(-5, -160), 0.1f));
  // Here 350 means 10 degrees above the horizon, and only the view changes, not the place.
  Player().SetXRot({350, 40, 0});
  Wait(0.5);
  EXPECT_THAT(Facing(), IsNear(Vec2(-10, 40), 0.1f));
  EXPECT_THAT(Feet() - kOrigin, IsNear(Vec3(2, 0, 3), 0.02f));
}

TEST_F(PlayerControllerTest, OnlyTheLaterOfTwoTeleportsCompletesAndInputIsFrozenMeanwhile) {
  Player().ReSetPlayerPosition();
  Wait(0.05);
  Player().ReSetPlayerPosition(AddMarker({5, 0, 0}, 0, 90));
  Wait(0.08);
  // The first teleport began 0.13 seconds ago and the second 0.08, and neither has moved the
  // player yet.
  EXPECT_THAT(Feet(), IsNear(kOrigin, 0.02f));
  KeyDown(Key::W);
  Wait(0.18);
  // W has been held for 0.18 seconds, yet the player stands exactly on the marker, so the key had
  // no effect during the teleport.
  EXPECT_THAT(Feet() - kOrigin, IsNear(Vec3(5, 0, 0), 0.02f));
  Wait(0.5);
  EXPECT_GT(Feet().x - kOrigin.x, 6);
}

TEST_F(PlayerControllerTest, TheRopeLiftsThePlayerStraightUpAndOverTheEdgeOfAShaft) {
  // Shifting the floor opens a shaft at the origin. The block's top lies at -6.5 + 0.5 = -6, where
  // the player is placed.
  Named("TestFloor").transform.Translate(kForward * 15.5f);
  AddBlock({0, -6.5f, 0}, {4, 1, 4});
  PlaceAt(kOrigin + kDown * 6.f);
  PlayerController& player = Player();
  Game().ClimbManager->SetEnabled(false);  // It would let go of the rope, since nobody holds its button.
  player.ropeMesh = Root().AddChild("Rope");
  player.climbSpeed = 6;
  ASSERT_TRUE(player.IsHeightSuitableToClimb());

  KeyDown(Key::W);
  player.SetClimb(true);
  Wait(0.5);
  // Half a second at climb speed 6 lifts the feet from -6 to -3, and the held W does not push the
  // player sideways.
  EXPECT_THAT(Feet() - kOrigin, IsNear(Vec3(0, -3, 0), 0.2f));
  ASSERT_TRUE(WaitUntil([&] { return !player.IsHeightSuitableToClimb(); }, 1));
  player.SetClimb(false);
  EXPECT_FALSE(player.ropeMesh->IsActive());
  // W is still down, so the player walks off over the edge and ends on the floor, not back in the
  // shaft.
  Wait(2);
  EXPECT_NEAR(Feet().y, 0, 0.02f);
}

TEST_F(PlayerControllerTest, APitTooShallowForTheRopeCanBeWalkedOutOf) {
  const float depth = kPlayerCenterHeight - kInTunnelHeight;
  // The step runs from z = 1 to 11 with its top at depth, so two seconds of walking end on top of
  // it.
  AddBlock({0, depth / 2, 6}, {4, depth, 10});
  WalkAhead(2);
  EXPECT_NEAR(Feet().y, depth, 0.02f);
}

TEST_F(PlayerControllerTest, TheToolCameraGoesWithACutsceneAndComesBack) {
  PlayerController& player = Player();
  Camera& cutscene = AddMarker({3, 0, 3}, 20, 70).object.Add<Camera>();
  // Pausing and resuming must not hand the view back from the cutscene to the player's camera.
  TheApp().SetPaused(true);
  TheApp().SetPaused(false);
  EXPECT_EQ(Camera::Live(), &cutscene);

  // The tools camera has to leave the player before the player is deactivated, or it would stop
  // along with it.
  player.De_ParentToolsTo(cutscene.transform);
  player.object.SetActive(false);
  EXPECT_TRUE(player.toolsCam->IsRunning());
  player.object.SetActive(true);
  player.Re_ParentTools();
  Face(120, 30);
  // Mapping a point that lies off every axis compares position, rotation and scale in one go.
  EXPECT_THAT(player.toolsCam->transform.PointToWorld(kOne),
              IsNear(player.playerCam->transform.PointToWorld(kOne), 1e-3f));
}

}  // namespace
}  // namespace quillory
