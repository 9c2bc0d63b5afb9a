/*
 * Runs bodies through the simulation and compares where they end up with values worked out by
 * hand. Most tests set up a scene, let steps or seconds pass and read the transform, which is also
 * how game code moves a body that is kinematic or teleported. The expected numbers rest on a step
 * of 0.02 s and a frame of 1/60 s.
 */
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsTest.h"

namespace quillory {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, PushesGoByMassAndDragAndFrozenAxesHoldThemBack) {
  RigidBody& ball = Ball(kZero, 0.5f);
  ball.SetUseGravity(false);
  ball.SetMass(2);
  ball.AddImpulse({4, 0, 0});
  ball.AddForce({0, 100, 0});
  ball.AddAcceleration({0, 0, 100});
  ball.AddTorqueImpulse(kUp);
  // A solid ball has an inertia of 2/5 * 2 kg * 0.5² = 0.2, so a unit impulse turns it at 5 rad/s.
  EXPECT_THAT(ball.AngularVelocity(), IsNear(kUp * 5.f, 1e-3f));
  Steps(2);
  // The impulse gives 4 / 2 at once. The force gives 100 / 2 * 0.02 = 1 and the acceleration 100 *
  // 0.02 = 2, in the first step alone: the second must not apply them again.
  EXPECT_THAT(ball.Velocity(), IsNear(Vec3(2, 1, 2), 1e-4f));

  ball.drag = 1;
  ball.SetFrozen({.position = {false, true, true}, .rotation = glm::bvec3(true)});
  Steps(50);
  // One second at a drag of 1 leaves about 2 / e of the speed.
  EXPECT_THAT(ball.Velocity(), IsNear(Vec3(0.74f, 0, 0), 0.01f));
  EXPECT_EQ(ball.AngularVelocity(), kZero);
}

TEST_F(Bodies, AnExplosionFadesWithDistanceAndLifts) {
  RigidBody& near = Ball({3, 0, 0});
  RigidBody& far = Ball({7, 0, 0});
  for (RigidBody* ball : {&near, &far}) ball->AddExplosionImpulse(10, kZero, 6, 4);
  // At 3 of 6 m half of the impulse is left, 5. It points away from a spot 4 m below the centre,
  // along (3, 4, 0) / 5, while the fading goes by the distance to the real centre.
  EXPECT_THAT(near.Velocity(), IsNear(Vec3(3, 4, 0), 1e-4f));
  EXPECT_EQ(far.Velocity(), kZero);
}

TEST_F(Bodies, AreShownEvenlyBetweenStepsAndAWriteTeleportsOnlyWhatWasWritten) {
  RigidBody& ball = Ball(kZero);
  ball.SetUseGravity(false);
  ball.SetVelocity({6, 0, 0});
  Frames(3);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = ball.transform.Position().x;
    // Writing the rotation must not pull the shown position back to that of the last step.
    ball.transform.SetRotation(Euler(Vec3(0, frame, 0)));
    Frames();
    EXPECT_NEAR(ball.transform.Position().x - before, 0.1f, 1e-3f);
  }
  ball.transform.SetPosition({0, 50, 0});
  Frames(2);
  // Two frames at 6 m/s may have carried it up to 0.2 m on; the turn written last, 11 degrees, has
  // to outlive the move.
  EXPECT_THAT(ball.transform.Position(), IsNear(Vec3(0.15f, 50, 0), 0.15f));
  EXPECT_NEAR(ball.transform.EulerAngles().y, 11, 0.01f);
}

TEST_F(Bodies, AKinematicOneIsCarriedAndFallsFromWhereItIsLetGo) {
  Floor();
  RigidBody& ball = Ball(kUp);
  Steps(5);
  SceneObject& hand = Root().AddChild("Hand", {0, 2, 0});
  ball.SetKinematic(true);
  ball.object.SetParent(&hand);
  ball.transform.ResetLocal();
  // Has no effect on a kinematic body, nor may it be kept for later: once let go, the ball falls
  // straight down at x = 5.
  ball.AddImpulse(kRight);
  hand.transform.Translate({5, 0, 0});
  Wait(1);
  EXPECT_EQ(ball.transform.Position(), Vec3(5, 2, 0));
  ball.object.SetParent(nullptr);
  ball.SetKinematic(false);
  Wait(2);
  EXPECT_THAT(ball.transform.Position(), IsNear(Vec3(5, 0.25f, 0), 0.01f));
}

TEST_F(Bodies, ChildCollidersMakeOneShapeThatFollowsTheirChanges) {
  Floor();
  SceneObject& table = Root().AddChild("Table", {0, 2, 0});
  table.Add<BoxCollider>(Vec3(2, 0.2f, 2));
  SceneObject& foot = table.AddChild("Foot", {0, -0.5f, 0});
  foot.Add<BoxCollider>();
  table.Add<RigidBody>();
  Wait(4);
  // The foot reaches 1 m below the table's origin. Without it the top rests on half its own
  // thickness, 0.1.
  EXPECT_NEAR(table.transform.Position().y, 1, 0.01f);
  foot.Destroy();
  Wait(2);
  EXPECT_NEAR(table.transform.Position().y, 0.1f, 0.01f);
}

TEST_F(Bodies, AFastSmallOneIsStoppedByAMeshSleepsAndWakesWhenTheMeshGoes) {
  MeshCollider& mesh = MeshFloor();
  RigidBody& ball = Ball({0.3f, 5, 0.1f}, 0.04f);
  // That is 1.2 m in a step, fifteen times the ball's width, so checking for contact just at the
  // end of each step would miss the mesh.
  ball.SetVelocity(kDown * 60.f);
  Wait(4);
  EXPECT_NEAR(ball.transform.Position().y, 0.04f, 0.005f);
  EXPECT_TRUE(ball.IsSleeping());
  mesh.SetMesh({}, {});
  Wait(1);
  EXPECT_LT(ball.transform.Position().y, -3);
}

TEST_F(Bodies, BounceByTheBouncierColliderAndPassThroughIgnoredLayers) {
  Floor();
  RigidBody& ball = Ball({0, 2.25f, 0});
  ball.object.Get<Collider>().bounciness = 0.8f;
  RigidBody& ghost = Ball({3, 1, 0});
  ghost.object.SetLayer(Layer("Ghost"));
  Physics::IgnoreContacts(Layer("Ghost"), Layer());
  ASSERT_TRUE(WaitUntil([&] { return ball.Velocity().y > 0; }));
  ASSERT_TRUE(WaitUntil([&] { return ball.Velocity().y < 0; }));
  // The ball's underside drops 2 m, and the height regained goes by the square of the bounciness,
  // 0.8² = 0.64. The waits above stop at the top of the bounce.
  EXPECT_NEAR(ball.transform.Position().y - 0.25f, 2 * 0.64f, 0.15f);
  EXPECT_LT(ghost.transform.Position().y, -2);
}

TEST_F(Bodies, NestedLimbsHangTogetherWithinTheirLimits) {
  Floor();
  std::vector<RigidBody*> limbs;
  Build([&](SceneObject& doll) {
    for (int i = 0; i < 3; ++i) {
      // Each limb's box runs from its origin to 1 m along x, so a child placed at kRight starts
      // where its parent ends.
      SceneObject& limb = i == 0 ? doll.AddChild("Hips", {0, 3, 0}) : limbs.back()->object.AddChild("Limb", kRight);
      limb.Add<BoxCollider>(Vec3(1, 0.2f, 0.2f), Vec3(0.5f, 0, 0));
      limbs.push_back(&limb.Add<RigidBody>());
      if (i == 0) continue;
      Joint& joint = limb.Add<Joint>();
      joint.connectedBody = limbs[i - 1];
      joint.axis = kRight;
      joint.swingLimit = 30;
    }
  });
  limbs[0]->SetKinematic(true);
  Wait(3);
  EXPECT_NEAR(AngleBetween(limbs[1]->transform.Right(), kRight), 30, 6);

  limbs[0]->SetKinematic(false);
  limbs[0]->AddImpulse({10, 10, -10});
  Wait(5);
  EXPECT_LT(limbs[0]->transform.Position().y, 0.5f);
  // The bodies are simulated one by one although their objects are nested, so the joints have to
  // keep the local offsets.
  for (const int i : {1, 2}) EXPECT_THAT(limbs[i]->transform.LocalPosition(), IsNear(kRight, 0.03f));
  // The last limb's joint still refers to this body; the frames after it just have to pass.
  limbs[1]->DestroyComponent();
  Frames(5);
}

TEST_F(Bodies, APileFallsTheSameWayInEveryRun) {
  const auto play = [&] {
    Floor();
    std::vector<RigidBody*> balls;
    for (int i = 0; i < 30; ++i) balls.push_back(&Ball(Vec3(i % 3 * 0.1f, 1 + i * 0.6f, i % 4 * 0.1f)));
    Wait(4);
    std::vector<Vec3> positions;
    for (const RigidBody* ball : balls) positions.push_back(ball->transform.Position());
    Stop();
    return positions;
  };
  // Compared exactly, without a tolerance, as any difference in order or rounding would grow with
  // the contacts.
  EXPECT_EQ(play(), play());
}

}  // namespace
}  // namespace quillory
