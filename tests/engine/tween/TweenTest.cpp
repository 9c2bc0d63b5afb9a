/*
 * Plays tweens, sequences, shakes and a spline follower on one box and checks where it stands at
 * given times. Slide makes a linear tween, so positions can be worked out by hand, and Note adds a
 * letter to `notes`, which records which callbacks ran and in what order. A tween has both an
 * owner and a target, and several tests depend on which of the two is destroyed or passed to
 * KillAll.
 */
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/SplineFollower.h"
#include "engine/tween/Tween.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

class Tweens : public AppTest {
 protected:
  Tween Slide(float to, float seconds = 1) {
    return Tween::Move(Owner(), box, Axis::X, to, seconds).Eased(Ease::Linear);
  }
  std::function<void()> Note(char letter) {
    return [this, letter] { notes += letter; };
  }
  float X() const { return box.Position().x; }

  Transform& box = Root().AddChild("Box").transform;
  std::string notes;
};

TEST_F(Tweens, ReadsItsStartAfterItsDelayAndEasesOutWhileHidden) {
  const Tween move = Tween::Move(Owner(), box, {6, 0, 0}, 1).Delayed(0.5f).Then(Note('a'));
  box.object.SetActive(false);
  Wait(0.25);
  box.SetPosition({2, 0, 0});
  Wait(0.75);
  // The start is read when the delay ends, so the way is from 2 to 6. Half its time later the
  // default ease has covered three quarters of it: 2 + 4 * 0.75 = 5.
  EXPECT_NEAR(X(), 5, 1e-3);
  Wait(0.5);
  EXPECT_EQ(X(), 6);
  EXPECT_EQ(notes, "a");
  EXPECT_FALSE(move.IsRunning());
}

TEST_F(Tweens, OnlyUnscaledOnesPlayWhileTimeStandsStill) {
  Time::SetScale(0);
  Color color;
  Slide(1);
  Tween::Value(
      Owner(), [&] { return color; }, kClear, 1, [&](Color value) { color = value; })
      .Unscaled();
  Wait(1);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(color, kClear);
}

TEST_F(Tweens, DiesSilentlyWithItsOwnerOrTarget) {
  SceneObject& other = Root().AddChild("Other");
  Tween::Scale(other, box, 2, 1).Then(Note('a'));
  // Destroys the first tween's owner, which is also this one's target, so both end without calling
  // Then.
  Tween::Scale(Owner(), other.transform, 2, 1).OnUpdate([&] { other.Destroy(); }).Then(Note('b'));
  Wait(2);
  EXPECT_EQ(notes, "");
  EXPECT_LT(box.LocalScale().x, 1.1f);
}

TEST_F(Tweens, KillingLeavesItStandingAndCompletingEndsIt) {
  Slide(2).Then(Note('a'));
  Sequence(Owner()).AppendInterval(1).Append(Slide(9));
  Wait(0.5);
  // Also has to reach the slide waiting in the sequence, which would otherwise start half a second
  // later and move the box to 9.
  Tween::KillAll(box);
  Wait(2);
  EXPECT_NEAR(X(), 1, 1e-3);

  const Tween sway = Slide(3).Looped(Tween::kEndless, Loop::Yoyo).Then(Note('b'));
  Wait(5.5);
  sway.Complete();
  sway.Complete();
  EXPECT_EQ(X(), 3);
  EXPECT_EQ(notes, "b");
}

TEST_F(Tweens, CallbacksMayKillCompleteStartAndThrow) {
  Tween first = Slide(1);
  first.OnUpdate([&] {
    first.Kill();
    for (int i = 0; i < 100; ++i) Slide(2, 0.1f);
  });
  first.Then(Note('a'));
  Tween second = Tween::Scale(Owner(), box, 2, 9);
  second.OnUpdate([&] { second.Complete(); }).Then([] { throw std::runtime_error("then"); }).Then(Note('b'));
  // A setter that throws must end its tween. Together with the throwing Then that makes two
  // faults, not one in each frame.
  Tween::Value(Owner(), 0, 1.f, 1, [](float) { throw std::runtime_error("set"); });
  Wait(1);
  EXPECT_EQ(X(), 2);
  EXPECT_EQ(notes, "b");
  EXPECT_EQ(TakeFaults().size(), 2u);
}

TEST_F(Tweens, AYoyoCanPauseExactlyAtTheEndOfAPass) {
  // Not a whole number of frames, so the pass ends in the middle of one. The pause must hold the
  // box at exactly 1 and not spend the rest of that frame on the way back.
  Tween sweep = Slide(1, 0.51f).Looped(2, Loop::Yoyo).Then(Note('a'));
  sweep.OnPass([&] { sweep.Pause(); });
  Wait(2);
  EXPECT_EQ(X(), 1);
  sweep.Resume();
  Wait(0.6);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(notes, "a");
}

TEST_F(Tweens, ASequencePlaysItsStepsInTurnEvenWithinOneLongFrame) {
  Sequence(Owner())
      .AppendCallback(Note('a'))
      .Append(Slide(1, 0.05f).Then(Note('b')))
      .Join(Tween::Scale(Owner(), box, 2, 0.1f).Then(Note('c')))
      .AppendInterval(0.1f)
      .Append(Slide(3, 0.2f))
      .Looped(2)
      .Then(Note('!'));
  // The joined step lasts as long as its longer part, 0.1, and the interval ends at 0.2. That
  // leaves 0.1 for the last slide, half of its time, so the box is halfway from 1 to 3. A whole
  // pass takes 0.4.
  TheApp().Frame(0.3);
  EXPECT_EQ(notes, "abc");
  EXPECT_NEAR(X(), 2, 1e-3);
  Wait(0.5);
  EXPECT_EQ(notes, "abcabc!");
}

TEST_F(Tweens, ASequenceKilledFromInsideGoesNoFurther) {
  const Sequence sequence(Owner());
  sequence.AppendCallback([&] { sequence.Kill(); }).AppendCallback(Note('a')).Append(Slide(1)).Then(Note('b'));
  Wait(2);
  EXPECT_EQ(notes, "");
  EXPECT_EQ(X(), 0);
}

// Takes its arguments by value so that they are copied into the coroutine's frame. References to
// the caller's temporaries would dangle after the first wait.
Routine AfterTween(Tween tween, std::function<void()> call) {
  co_await tween;
  call();
}

TEST_F(Tweens, ARoutineWaitsUntilItCompletesOrIsKilled) {
  const Tween slow = Slide(1, 9);
  Owner().StartRoutine(AfterTween(slow, Note('b')));
  Owner().StartRoutine(AfterTween(Slide(1), Note('a')));
  Wait(1.1);
  EXPECT_EQ(notes, "a");
  slow.Kill();
  Frames();
  EXPECT_EQ(notes, "ab");
}

TEST_F(Tweens, RotatingTakesTheShortWayAndSpinningTheFullWay) {
  Tween::Rotate(Owner(), box, Euler(0, 270, 0), 1).Eased(Ease::Linear);
  Wait(0.5);
  // The short way to 270 is 90 backwards, and half of it is -45, or 315. The spin below goes from
  // 270 to 630 and is at 450, or 90, halfway.
  EXPECT_NEAR(box.EulerAngles().y, 315, 0.1);
  Wait(0.5);
  Tween::LocalSpin(Owner(), box, {0, 630, 0}, 1).Eased(Ease::Linear);
  Wait(0.5);
  EXPECT_NEAR(box.EulerAngles().y, 90, 0.1);
  // Face ignores the target's height of 4, while LookAt tilts up towards it: (3, 4, 0) / 5.
  Tween::Face(Owner(), box, {-3, 4, 0}, 1).Complete();
  EXPECT_THAT(box.Forward(), IsNear(-kRight, 1e-3f));
  Tween::LookAt(Owner(), box, {3, 4, 0}, 1).Complete();
  EXPECT_THAT(box.Forward(), IsNear(Vec3(0.6f, 0.8f, 0), 1e-3f));
}

TEST_F(Tweens, AJumpHopsEvenlyAndLands) {
  Tween::Jump(Owner(), box, {4, 0, 0}, 2, 2, 1);
  for (const float height : {2.f, 0.f, 2.f, 0.f}) {
    Wait(0.25);
    EXPECT_NEAR(box.Position().y, height, 1e-3);
  }
  EXPECT_EQ(X(), 4);
}

TEST_F(Tweens, APathKeepsItsSpeedOverUnevenWaypointsAndMayHaveNoLength) {
  Tween::Path(Owner(), box, {kZero, kZero}, 1).Complete();
  EXPECT_EQ(box.Position(), kZero);
  Tween::Path(Owner(), box, {{1, 0, 0}, {1, 0, 3}}, 1, PathShape::Linear).Eased(Ease::Linear);
  Wait(0.5);
  // The path from the box through both points is 1 + 3 = 4 long, so halfway is 2: the first leg
  // and 1 of the second.
  EXPECT_THAT(box.Position(), IsNear(Vec3(1, 0, 1), 1e-3f));
}

TEST_F(Tweens, AShakeKeepsToItsStrengthEndsAtRestAndLeavesTheGamesDiceAlone) {
  RandomStream dice = Random();
  box.SetPosition(kOne);
  Tween::ShakePosition(Owner(), box, {.strength = {0.2f, 0.2f, 0}, .vibrato = 20}, 0.25f);
  float widest = 0;
  for (int frame = 0; frame < 15; ++frame) {
    Frames();
    widest = std::max(widest, Distance(box.Position(), kOne));
    EXPECT_EQ(box.Position().z, 1);
  }
  EXPECT_NEAR(widest, 0.17, 0.031);
  EXPECT_EQ(box.Position(), kOne);
  // `dice` is a copy taken before the shake, so the next values agree only if the shake drew
  // nothing from the shared stream.
  EXPECT_EQ(Random().Value(), dice.Value());
}

TEST_F(Tweens, AFollowerDrivesNoseFirstAtItsSpeedAndCanStartOver) {
  auto& truck = box.object.Add<SplineFollower>();
  truck.path = Root().AddChild("Road");
  for (const Vec3& point : {Vec3(1, 0, 0), Vec3(5, 0, 1), Vec3(12, 0, 10)}) truck.path->AddChild("Point", point);
  truck.Started.Subscribe(Owner(), Note('s'));
  truck.Ended.Subscribe(Owner(), Note('e'));
  truck.StartMove();
  Wait(1);
  truck.StartMove();
  // Starting over puts the truck back at the first point at once. The abandoned run raises no
  // Ended, hence "sse".
  EXPECT_EQ(X(), 1);
  for (int frame = 0; frame < 170; ++frame) {
    const Vec3 before = box.Position();
    Frames();
    ASSERT_THAT((box.Position() - before) * 60.f, IsNear(box.Forward() * truck.speed, 0.4f));
  }
  Wait(1);
  EXPECT_EQ(box.Position(), Vec3(12, 0, 10));
  EXPECT_EQ(notes, "sse");
}

TEST_F(Tweens, ShakesThatOverlapOrAreKilledLeaveTheirTargetAtRest) {
  const auto shake = [this] {
    const Tween tween = Tween::ShakePosition(Owner(), box, {}, 0.5f);
    Frames(5);
    return tween;
  };
  box.SetPosition(kOne);
  shake();
  // Starts while the first shake holds the box off its place. The place to return to must be the
  // original one, not the displaced one found here.
  shake();
  Wait(1);
  EXPECT_EQ(box.Position(), kOne);

  box.SetPosition(kUp);
  shake();
  shake();
  Tween::KillAll(box);
  Frames();
  EXPECT_EQ(box.Position(), kUp);

  shake().Kill();
  // The killed shake must already have put the box back, since doing so in the next frame would
  // undo this move.
  box.SetPosition(kRight);
  Frames();
  EXPECT_EQ(box.Position(), kRight) << "whoever moves it afterwards has the last word";
}

}  // namespace
}  // namespace quillory
