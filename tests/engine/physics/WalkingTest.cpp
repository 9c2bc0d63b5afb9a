/*
 * Drives an upright capsule over floors and along a wall by setting its velocity before each step,
 * and measures the space its feet moved in. Spawn must come before Walk, as it sets the body that
 * Walk steers. A bump at a seam shows as height in the trail.
 */
#include "engine/physics/PhysicsTest.h"

namespace quillory {
namespace {

class Walking : public PhysicsTest {
 public:
  void Spawn(Vec3 feet) {
    SceneObject& player = Root().AddChild("Player", feet);
    player.Add<CapsuleCollider>(0.35f, 1.8f, Vec3(0, 0.9f, 0)).friction = 0;
    body = player.Add<RigidBody>();
    body->SetFrozen(FrozenAxes::Rotation());
    Walk(kZero, 20);
  }

  /// Returns the space that the feet moved in.
  Bounds Walk(Vec3 velocity, int steps) {
    Bounds trail;
    for (int i = 0; i < steps; ++i) {
      // Keeps the vertical speed, so that gravity and contacts go on working while the walk is
      // steered.
      body->SetVelocity(velocity + kUp * body->Velocity().y);
      Steps();
      trail.Include(body->transform.Position());
    }
    return trail;
  }

  void ExpectASmoothWalk() {
    Spawn({-8, 0, -6});
    const Bounds trail = Walk({4, 0, 3}, 200);
    EXPECT_LT(trail.Size().y, 0.002f);
    // 200 steps cover 16 and 12 m; the transform shows the body one step behind, 0.08 and 0.06 m
    // short of that.
    EXPECT_THAT(body->transform.Position(), IsNear(Vec3(7.92f, 0, 5.94f), 0.02f));
  }

  Ref<RigidBody> body;
};

TEST_F(Walking, StandingOnAHugeFloorNeitherJittersNorCreeps) {
  Floor();
  Spawn({31.3f, 0, -17.7f});
  EXPECT_LT(Length(Walk(kZero, 500).Size()), 0.0005f);
}

TEST_F(Walking, AHugeFloorIsSmooth) {
  Floor();
  ExpectASmoothWalk();
}

TEST_F(Walking, SeamsBetweenFloorBoxesAreNotFelt) {
  for (int i = 0; i < 32 * 32; ++i) Box(Vec3(i % 32 - 16, -0.5f, i / 32 - 16));
  ExpectASmoothWalk();
}

TEST_F(Walking, EdgesWithinAMeshAreNotFelt) {
  MeshFloor();
  ExpectASmoothWalk();
}

TEST_F(Walking, MeshEdgesAreNotFeltAtAnySpeedOrHeading) {
  MeshFloor();
  Spawn(kZero);
  for (int i = 0; i < 40; ++i) {
    const Vec3 velocity = Euler(0, i * 137.f, 0) * kForward * (0.5f + i * 0.15f);
    ASSERT_LT(Walk(velocity, 40).Size().y, 0.003f) << i;
  }
}

TEST_F(Walking, SlidesAlongAWallOfBoxesWithoutSinkingIn) {
  Floor();
  for (int i = -2; i < 12; ++i) Box(Vec3(1.5f, 1.5f, i), {1, 3, 1});
  Spawn(kZero);
  // The wall's face is at x = 1 and the capsule's radius is 0.35, so the feet should stop at 0.65.
  EXPECT_LT(Walk({3, 0, 3}, 25).max.x, 0.66f);
  const Bounds trail = Walk({3, 0, 3}, 101);
  EXPECT_THAT(trail.Size(), IsNear(Vec3(0, 0, 6), 0.01f));
}

}  // namespace
}  // namespace quillory
