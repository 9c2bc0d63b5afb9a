/*
 * Runs the components that turn or move an object relative to a target in a live scene, and checks
 * the resulting pose after a set time or number of frames. A test adds one component to the shared
 * scene, gives it what it should follow and lets the app advance. The target starts ten units
 * along x and turned 90 degrees, so its heading and its place can be told apart in the results.
 */
#include "core/movers/FollowWithOffset.h"
#include "core/movers/HandsIKs.h"
#include "core/movers/LookAtPlayer.h"
#include "core/movers/LookAtTargetY.h"
#include "core/movers/PlayerCamLerp.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

class FacingTest : public AppTest {
 protected:
  SceneObject& subject = Root().AddChild("Subject");
  Transform& target = Root().AddChild("Target", {10, 0, 0}, Euler(0, 90, 0)).transform;
};

TEST_F(FacingTest, ASignTurnsItsBackOnATargetWithinRange) {
  subject.Add<LookAtPlayer>().target = target;
  // The range includes 10 itself: at 10.01 the subject keeps its heading, at exactly 10 it turns
  // away.
  target.SetPosition({10.01f, 0, 0});
  Wait(1);
  EXPECT_THAT(subject.transform.Forward(), IsNear(kForward, 0.001f));
  target.SetPosition({10, 0, 0});
  Wait(2);
  EXPECT_THAT(subject.transform.Forward(), IsNear(-kRight, 0.01f));
}

TEST_F(FacingTest, TurningAboutTheVerticalKeepsPitchAndRoll) {
  subject.transform.SetRotation(Euler(20, 0, 10));
  // The target stands 7 higher, so a full look at it would also change the pitch.
  target.SetPosition({3, 7, 0});
  subject.Add<LookAtTargetY>().target = target;
  Wait(3);
  EXPECT_THAT(subject.transform.EulerAngles(), IsNear(Vec3(20, 90, 10), 0.1f));
}

TEST_F(FacingTest, AFollowersOffsetTurnsWithItsTargetButIsNotScaled) {
  target.SetLocalScale(3);
  subject.Add<FollowWithOffset>().target = target;
  Frames();
  // The follower ends at (-5, 2, 0) from the target. An offset scaled by 3 would end at (-15, 6,
  // 0).
  EXPECT_THAT(subject.transform.Position(), IsNear(Vec3(5, 2, 0), 0.001f));
}

TEST_F(FacingTest, ActivatingTheHandsAgainStartsTheWaitAfreshAndEndsTheOldBlend) {
  auto& hands = subject.Add<HandsIKs>();
  for (const double seconds : {1.0, 2.0}) {
    hands.ActivateIK();
    Wait(seconds);
  }
  EXPECT_GT(hands.positionWeight, 0);
  // This activation interrupts a blend already under way, so the weight has to fall back to 0 and
  // wait again before it climbs to 1.
  hands.ActivateIK();
  Wait(1.4);
  EXPECT_FALSE(hands.ikActive);
  EXPECT_EQ(hands.positionWeight, 0);
  Wait(2.7);
  EXPECT_EQ(hands.positionWeight, 1);
}

TEST_F(FacingTest, TheCameraGlidesOnWhilePlayIsPausedAndFindsItsWayBack) {
  auto& glide = Root().Add<PlayerCamLerp>();
  glide.playerCamRoot = subject.transform;
  glide.playerCamRootDefaultPos = Root().AddChild("Way back", {9, 9, 9}).transform;
  glide.timeToLerp = 1;
  glide.LerpToPos(target, true, false);
  Frames(2);
  Time::SetScale(0);
  // Halfway after 31 frames, 29 of them at time scale 0, so the glide cannot run on scaled time.
  Frames(29);
  EXPECT_NEAR(subject.transform.Position().x, 5, 0.3f);
  Frames(40);
  EXPECT_THAT(subject.transform.Forward(), IsNear(kRight, 0.001f));

  Time::SetScale(1);
  // The marker stands at (9, 9, 9), yet the camera returns to zero, where the first glide began,
  // and keeps its rotation.
  glide.LerpToPos(*glide.playerCamRootDefaultPos, false, true);
  Wait(1.2);
  EXPECT_THAT(subject.transform.Position(), IsNear(kZero, 0.001f));
  EXPECT_THAT(subject.transform.Forward(), IsNear(kRight, 0.001f));

  glide.LerpToPos(target, true, false);
  Wait(0.5);
  glide.ResetCamInstantly();
  // A glide that survived the reset would move the camera again during this second.
  Wait(1);
  EXPECT_THAT(subject.transform.Position(), IsNear(kZero, 0.001f));
}

}  // namespace
}  // namespace quillory
