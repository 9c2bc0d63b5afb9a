/*
 * Checks the curves between a clip's keys, then a player that applies clips to a small door. The
 * first tests sample a clip directly, without an app. The player tests share one clip, "Open",
 * which turns and lifts the leaf, hides the bolt, moves a number and raises two events.
 */
#include "engine/animation/ClipPlayer.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

float XAt(const AnimationClip& clip, float phase) { return clip.Tracks().front().At(clip.TimeAt(phase)).x; }

TEST(AnimationClipTest, KeysAreJoinedByTheirShape) {
  const AnimationClip::Keys<Vec3> keys{{0, kZero}, {1, Vec3(8)}};
  EXPECT_FLOAT_EQ(XAt(AnimationClip().Position("", keys), 0.25f), 1.25f);
  EXPECT_FLOAT_EQ(XAt(AnimationClip().Position("", keys, KeyShape::Linear), 0.25f), 2);
  EXPECT_FLOAT_EQ(XAt(AnimationClip().Position("", keys, KeyShape::Step), 0.99f), 0);
  EXPECT_FLOAT_EQ(XAt(AnimationClip().Position("", keys, KeyShape::Step), 7), 8);
}

TEST(AnimationClipTest, SmoothKeysAreNeverOvershot) {
  // The steep climb to 9.9 is followed by a rise of just 0.1. A curve that kept its speed through
  // the second key would swing past 10.
  const auto clip = AnimationClip().Position("", {{0, kZero}, {0.1f, Vec3(9.9f)}, {0.6f, Vec3(10)}, {1, Vec3(10)}});
  for (float phase = 0; phase < 1; phase += 0.01f) EXPECT_LE(XAt(clip, phase), 10.0001f);
}

TEST(AnimationClipTest, ALoopKeepsItsSpeedAcrossTheSeamWhereverItsKeysLie) {
  // The same wave with a key at the start, at both ends and at neither.
  const std::vector<AnimationClip::Keys<Vec3>> cases{
      {{0, kZero}, {0.25f, kOne}, {0.75f, -kOne}},
      {{0, kZero}, {0.25f, kOne}, {0.75f, -kOne}, {1, kZero}},
      {{0.25f, kOne}, {0.75f, -kOne}},
  };
  for (const auto& keys : cases) {
    const auto clip = AnimationClip(1, Wrap::Loop).Position("", keys);
    // From -1 at 0.75 to 1 at 1.25 the wave climbs 4 a second, about 0.008 in 0.002 s. A curve
    // that lay flat at the seam would give about 0.0002.
    EXPECT_GT(XAt(clip, 1.002f), 0.005f);
    EXPECT_NEAR(XAt(clip, 0.998f), -XAt(clip, 1.002f), 1e-4f);
  }
}

struct Dial : Component {
  float reading = 0;
};

class ClipPlayerTest : public AppTest {
 public:
  ClipPlayerTest() {
    const Pose open = Pose().Rotation("Leaf", {0, 90, 0}).Offset("Leaf", kUp).Active("Bolt", false);
    // Copied from the open pose and then overwritten, so both poses name the same nodes.
    const Pose shut = Pose(open).Rotation("Leaf", kZero).Offset("Leaf", kZero).Active("Bolt", true);
    player.AddClip("Open", AnimationClip(1)
                               .AddPose(0, shut)
                               .AddPose(1, open)
                               .Float("", FieldProperty<Dial, &Dial::reading>(), {{0, 0}, {1, 4}})
                               .AddEvent(1, "End")
                               .AddEvent(0, "Begin"));
    player.OnClipEvent.Subscribe(player, [this](std::string_view name) { events.emplace_back(name); });
  }

  SceneObject& door = Root().AddChild("Door");
  Transform& leaf = door.AddChild("Leaf", kRight).transform;
  SceneObject& bolt = leaf.object.AddChild("Bolt");
  Dial& dial = door.Add<Dial>();
  ClipPlayer& player = door.Add<ClipPlayer>();
  std::vector<std::string> events;
};

TEST_F(ClipPlayerTest, PlaysAClipToItsEndAndThenLeavesTheObjectAlone) {
  player.Play("Open");
  Wait(0.5);
  EXPECT_NEAR(leaf.LocalEulerAngles().y, 45, 1);
  EXPECT_TRUE(bolt.IsActive());
  Wait(1);
  // An offset adds to the node's own place: the leaf rests at x 1 and is lifted by 1.
  EXPECT_THAT(leaf.LocalPosition(), IsNear(Vec3(1, 1, 0), 1e-5f));
  EXPECT_FALSE(bolt.IsActive());
  EXPECT_EQ(dial.reading, 4);
  EXPECT_THAT(events, ElementsAre("Begin", "End"));

  // Once the clip is over, a rotation set from outside must stay.
  leaf.SetLocalRotation({});
  Frames();
  EXPECT_EQ(leaf.LocalRotation(), Quat());
}

TEST_F(ClipPlayerTest, OnlyUnscaledTimePlaysThroughAPause) {
  Time::SetScale(0);
  player.Play("Open");
  Frames(90);
  EXPECT_EQ(dial.reading, 0);
  player.useUnscaledTime = true;
  Frames(90);
  EXPECT_EQ(dial.reading, 4);
}

TEST_F(ClipPlayerTest, ReportsAMissingNodeOnceAndOutlivesADestroyedOne) {
  // The missing node is looked for over several frames but reported once. The destroyed bolt adds
  // no fault.
  player.AddClip("Odd", AnimationClip().Scale("Knob", {{0, kOne}}).Scale("Bolt", {{0, kOne}})).Play("Odd");
  Frames(2);
  bolt.Destroy();
  Frames(2);
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Knob")));
}

}  // namespace
}  // namespace quillory
