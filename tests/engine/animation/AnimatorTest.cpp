/*
 * Drives an arm through a small state graph and reads its x to tell which clip plays and how far a
 * fade has come. States hold the arm at -10, 10 or 5, Idle leaves it at its rest place of 1, and
 * "Move" blends two gaits. Parameters set by the tests choose the transitions. The later tests let
 * inverse kinematics move a hand and a head on top of the animation.
 */
#include "engine/animation/Animator.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

AnimationClip Holding(float x, Wrap wrap = Wrap::Loop) {
  return AnimationClip(1, wrap).Position("Arm", {{0, kRight * x}});
}

AnimationClip Gait(float seconds, float stride) {
  // The arm swings from +stride to -stride and back, with a step at the far end, so x tells both
  // the phase and the stride.
  return AnimationClip(seconds, Wrap::Loop)
      .Position("Arm", {{0, kRight * stride}, {seconds / 2, kRight * -stride}})
      .AddEvent(seconds / 2, "Step");
}

AnimatorGraph TestGraph() {
  AnimatorGraph graph;
  graph.AddState("Idle", AnimationClip());
  graph.AddState("Left", Holding(-10));
  graph.AddState("Right", Holding(10));
  graph.AddState("Wave", Holding(5, Wrap::Once).AddEvent(1, "Waved"));
  graph.AddBlend("Move", "Speed", {{2, Gait(1, 1)}, {4, Gait(0.5f, 3)}});
  graph.SetSpeedParameter("Wave", "Haste");
  graph.AddTransitionFromAny("Wave", 0, {Trigger("Greet")});
  graph.AddTransitionFromAny("Left", 0.5f, {IntIs("Side", 1)});
  graph.AddTransition("Left", "Right", 0.5f, {IntIsNot("Side", 1), BoolIs("Free", true)});
  graph.AddExit("Wave", "Idle", 0);
  return graph;
}

class AnimatorTest : public AppTest {
 public:
  int& Counter(const std::string& event) {
    // All events asked for share one count, so a test can follow one event at a time.
    animator.OnEvent(event, animator, [this] { ++count; });
    return count;
  }
  float X() const { return arm.LocalPosition().x; }

  SceneObject& figure = Root().AddChild("Figure");
  Transform& arm = figure.AddChild("Arm", kRight).transform;
  Animator& animator = figure.Add<Animator>(TestGraph());
  int count = 0;
};

TEST_F(AnimatorTest, ATransitionWaitsForAllItsConditionsAndDoesNotRestartItsState) {
  animator.SetInt("Side", 1);
  Wait(2);
  // Side is still 1, so the transition from any state stays open. A phase of 2 shows that it did
  // not start "Left" over and over.
  EXPECT_NEAR(animator.Phase(), 2, 0.05f);
  animator.SetInt("Side", 2);
  Wait(1);
  // Side has changed, but Free is not set, so the arm stays. Once it is, x is midway between -10
  // and 10 after half of the 0.5 s fade.
  EXPECT_EQ(X(), -10);
  animator.SetBool("Free", true);
  Wait(0.25);
  EXPECT_NEAR(X(), 0, 1.1f);
  EXPECT_THROW(animator.SetInt("Sdie", 1), std::invalid_argument);
}

TEST_F(AnimatorTest, ATriggeredStatePlaysOnceAtItsSpeedAndTheRestPoseReturns) {
  const int& waves = Counter("Waved");
  animator.SetFloat("Haste", 2);
  animator.SetTrigger("Greet");
  // At speed 2 the one-second wave lasts 0.5 s, so it is still on at 0.45 s and over at 0.6 s. Its
  // event at the very end must be raised once all the same.
  Wait(0.45);
  EXPECT_EQ(X(), 5);
  Wait(0.15);
  EXPECT_EQ(animator.StateName(), "Idle");
  EXPECT_EQ(X(), 1);
  Wait(2);
  EXPECT_EQ(waves, 1);
}

TEST_F(AnimatorTest, FadesThatInterruptEachOtherNeverPop) {
  Frames();
  for (const char* state : {"Left", "Right", "Left", "Idle", "Right"}) {
    animator.CrossFade(state, 0.5f);
    // Twelve frames are about 0.2 s, so each fade is cut off by the next. A fade that began from a
    // full state instead of the mixed pose would jump by far more than 1.1.
    for (int frame = 0; frame < 12; ++frame) {
      const float before = X();
      Frames();
      ASSERT_NEAR(X(), before, 1.1f) << state;
    }
  }
  Wait(0.5);
  EXPECT_EQ(X(), 10);
}

TEST_F(AnimatorTest, AFadeTurnsTheShortWayRound) {
  AnimatorGraph graph;
  graph.AddState("A", AnimationClip().Rotation("Arm", {{0, {0, 170, 0}}}));
  graph.AddState("B", AnimationClip().Rotation("Arm", {{0, {0, -170, 0}}}));
  animator.SetGraph(graph);
  animator.CrossFade("B", 1);
  Wait(0.5);
  // From 170 to -170 is 20 degrees by way of 180. The long way round would pass 0.
  EXPECT_NEAR(arm.LocalEulerAngles().y, 180, 1);
}

TEST_F(AnimatorTest, BlendedGaitsStayInStepAndSoundEachStepOnce) {
  const int& steps = Counter("Step");
  animator.Play("Move");
  animator.SetFloat("Speed", 3);
  // Speed 3 is midway between 2 and 4: the stride is 2 and the pace 1.5 rounds a second. After 1 s
  // the arm is half a round in, at -2. After 4 s it has made 6 rounds, with one step each, not one
  // per gait.
  Wait(1);
  EXPECT_NEAR(X(), -2, 0.05f);
  Wait(3);
  EXPECT_EQ(steps, 6);
  // Beyond the last gait the blend stays there: two rounds a second and a stride of 3.
  animator.SetFloat("Speed", 99);
  Wait(0.25);
  EXPECT_NEAR(X(), -3, 0.1f);
}

TEST_F(AnimatorTest, ShownAgainItRestartsWithoutOldTriggersButHeedsWhatItWasToldMeanwhile) {
  animator.Play("Right");
  animator.SetFloat("Haste", 3);
  animator.SetTrigger("Greet");
  figure.SetActive(false);
  figure.SetActive(true);
  // Hiding drops the waiting trigger and the state but keeps the parameters. A state asked for
  // while hidden moves nothing until the figure is shown.
  Frames();
  EXPECT_EQ(animator.StateName(), "Idle");
  EXPECT_EQ(animator.GetFloat("Haste"), 3);

  figure.SetActive(false);
  animator.Play("Left");
  Frames();
  EXPECT_EQ(X(), 1);
  figure.SetActive(true);
  Frames();
  EXPECT_EQ(X(), -10);
}

TEST_F(AnimatorTest, AnEventMayReplaceTheGraphAndDestroyTheFigure) {
  const Ref<SceneObject> watched = figure;
  animator.OnEvent("Step", animator, [this] {
    // This runs while the animator is raising its events, so it must not go on using the graph or
    // the figure afterwards.
    animator.SetGraph({});
    figure.Destroy();
  });
  animator.Play("Move");
  Wait(1);
  EXPECT_FALSE(watched);
}

struct Reacher : Component, IkListener {
  void OnInverseKinematics(IkGoals& asked) override { asked = goals; }
  IkGoals goals;
};

class InverseKinematicsTest : public AnimatorTest {
 public:
  InverseKinematicsTest() {
    // Moved and turned, so that a mix-up of world and local space shows.
    figure.transform.SetPose({5, 0, 0}, Euler(0, 90, 0));
    IkRig rig;
    rig.rightArm = {shoulder, elbow, hand};
    rig.head = head;
    animator.SetRig(rig);
  }

  Transform& shoulder = figure.AddChild("Shoulder", {0.2f, 1.4f, 0}).transform;
  Transform& elbow = shoulder.object.AddChild("Elbow", {0, -0.3f, 0}).transform;
  Transform& hand = elbow.object.AddChild("Hand", {0, -0.3f, 0}).transform;
  Transform& head = figure.AddChild("Head", {0, 1.6f, 0}).transform;
  Reacher& reacher = figure.Add<Reacher>();
};

TEST_F(InverseKinematicsTest, AHandGoesAsFarTowardsItsGoalAsWeightAndArmAllow) {
  const Vec3 rest = hand.Position();
  const Vec3 near = shoulder.Position() + kRight * 0.4f;
  const struct {
    Vec3 goal;
    float weight;
    // Two bones of 0.3 reach 0.6 from the shoulder. The far goal therefore leaves the hand at 0.4
    // + 0.2 along the way, and a weight of 0.5 leaves it midway to its rest place.
    Vec3 expected;
  } cases[] = {{near + kRight * 9.f, 1, near + kRight * 0.2f}, {near, 0.5f, (near + rest) / 2.f}, {near, 1, near}};
  for (const auto& [goal, weight, expected] : cases) {
    reacher.goals.rightHand = {goal, Euler(10, 20, 30), weight, 1};
    Frames(5);
    EXPECT_THAT(hand.Position(), IsNear(expected, 1e-3f));
    EXPECT_LT(AngleBetween(hand.Rotation(), Euler(10, 20, 30)), 0.2f);
  }
  // The last goal is nearer than the arm is long, so the elbow must bend, and downwards from the
  // shoulder at 1.4.
  EXPECT_LT(elbow.Position().y, 1.3f);

  reacher.SetEnabled(false);
  Frames();
  EXPECT_THAT(hand.Position(), IsNear(rest, 1e-4f));
}

TEST_F(InverseKinematicsTest, TheHeadFollowsWithinItsLimits) {
  const struct {
    Vec3 angles;
    float weight;
    Vec3 expected;
  } cases[] = {{{20, -30, 0}, 1, {20, -30, 0}},
               {{0, 60, 0}, 0.5f, {0, 30, 0}},
               {{-80, 110, 0}, 1, {-40, 70, 0}},
               {{0, 180, 0}, 1, kZero}};
  for (const auto& [angles, weight, expected] : cases) {
    reacher.goals.lookAtPosition = head.Position() + figure.transform.Rotation() * Euler(angles) * kForward;
    reacher.goals.lookAtWeight = weight;
    Frames(5);
    EXPECT_LT(AngleBetween(head.LocalRotation(), Euler(expected)), 0.2f) << angles.y;
  }
}

}  // namespace
}  // namespace quillory
