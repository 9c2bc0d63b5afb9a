/*
 * Checks what rays, cast boxes and overlaps report about colliders. The tests run no step or frame
 * between a change to the scene and the query after it, so a query has to see the change by
 * itself. A cast box is given by its half extents and travels until its surface touches, so it
 * reports less than a ray from the same centre.
 */
#include "engine/physics/PhysicsTest.h"

namespace quillory {
namespace {

using Queries = PhysicsTest;

TEST_F(Queries, ARayHitsEachShapeAtItsScaleButNotFromInside) {
  SceneObject& object = Root().AddChild("Target", {0, 0, 10});
  object.transform.SetLocalScale(2);
  // All are doubled by the object's scale: the box's near face is at 10 + 2 * (1 - 1.5) = 9, the
  // sphere's at 10 - 1.5 and the capsule's at 10 - 0.5.
  const std::pair<Collider*, float> cases[] = {{&object.Add<BoxCollider>(Vec3(1, 1, 3), Vec3(0, 0, 1)), 9.f},
                                               {&object.Add<SphereCollider>(0.75f), 8.5f},
                                               {&object.Add<CapsuleCollider>(0.25f, 2.f), 9.5f}};
  for (const auto& [collider, distance] : cases) {
    // The three shapes overlap, so the others must be off for the hit to belong to this one.
    for (const auto& other : cases) other.first->SetEnabled(other.first == collider);
    const auto hit = Physics::CastRay({kZero, kForward});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, collider);
    EXPECT_FLOAT_EQ(hit->distance, distance);
    EXPECT_FLOAT_EQ(collider->WorldBounds().min.z, distance);
    EXPECT_EQ(hit->normal, -kForward);
    EXPECT_FALSE(Physics::CastRay({kZero, kForward}, distance - 0.01f));
    EXPECT_FALSE(Physics::CastRay({{0, 0, 10}, kForward}));
    EXPECT_NEAR(Physics::CastBox({kZero, Vec3(0.5f)}, kForward).value().distance, distance - 0.5f, 0.005f);
    EXPECT_FALSE(Physics::CastBox({{0, 0, 10}, Vec3(0.1f)}, kForward));
  }
}

TEST_F(Queries, AMeshIsHitOnlyFromItsFrontAndMayBeEmptied) {
  MeshCollider& mesh = MeshFloor();
  EXPECT_THAT(Physics::CastRay({{1, 3, 1}, kDown}).value().point, IsNear(Vec3(1, 0, 1), 1e-4f));
  EXPECT_NEAR(Physics::CastBox({{1, 3, 1}, Vec3(0.5f)}, kDown).value().distance, 2.5f, 0.005f);
  EXPECT_FALSE(Physics::CastRay({{1, -3, 1}, kUp}));
  EXPECT_FALSE(Physics::CastBox({{1, -3, 1}, Vec3(0.5f)}, kUp));
  // Several triangles cross the box, yet the mesh is reported once.
  EXPECT_EQ(Physics::OverlapBox({{1, 0.2f, 1}, Vec3(0.5f)}).size(), 1U);

  mesh.SetMesh({}, {});
  EXPECT_FALSE(Physics::CastRay({{1, 3, 1}, kDown}));
}

TEST_F(Queries, ObeyMasksAndTheTriggerOptionAndSeeChangesAtOnce) {
  BoxCollider& trigger = Box({0, 0, 2});
  trigger.SetTrigger(true);
  BoxCollider& wall = Box({0, 0, 5});
  const Ray ray{kZero, kForward};
  EXPECT_EQ(Physics::CastRay(ray).value().collider, &trigger);
  EXPECT_EQ(Physics::CastRay(ray, 9, LayerMask::All(), Triggers::Ignore).value().collider, &wall);

  const Layer ground("Ground");
  EXPECT_FALSE(Physics::CastRay(ray, 9, ground));
  wall.object.SetLayer(ground);
  wall.transform.SetPosition({0, 0, 7});
  // The near face of a unit box at 7 is at 6.5; at three times the size it is at 5.5.
  EXPECT_FLOAT_EQ(Physics::CastRay(ray, 9, ground).value().distance, 6.5f);
  wall.transform.SetLocalScale(3);
  EXPECT_FLOAT_EQ(Physics::CastRay(ray, 9, ground).value().distance, 5.5f);
}

TEST_F(Queries, OverlapsGoByShapesAndTouchingIsNotOverlapping) {
  BoxCollider& box = Box(kZero);
  // Turned by 45 degrees, the box reaches 0.71 along x, to 0.39, which is inside the other's 0.5.
  EXPECT_THAT(Physics::OverlapBox({{1.1f, 0, 0}, Vec3(0.5f), Euler(0, 45, 0)}), testing::ElementsAre(&box));
  EXPECT_THAT(Physics::OverlapBox({kZero, Vec3(0.1f)}), testing::ElementsAre(&box));
  EXPECT_THAT(Physics::OverlapSphere({0.9f, 0, 0}, 0.5f), testing::ElementsAre(&box));
  // The upright bounds of the two do overlap here, but the turned face passes 0.21 from the
  // corner.
  EXPECT_TRUE(Physics::OverlapBox({{1, 0, 1}, Vec3(0.5f), Euler(0, 45, 0)}).empty());
  EXPECT_TRUE(Physics::OverlapBox({{0, 1, 0}, Vec3(0.5f)}).empty());
  // The corner is 0.57 from the centre, more than the radius, though the sphere's bounds cover it.
  EXPECT_TRUE(Physics::OverlapSphere({0.9f, 0.9f, 0}, 0.5f).empty());
}

TEST_F(Queries, ASmallBoxFindsAHugeFloorEverywhere) {
  Floor();
  for (float x = -55; x < 55; x += 0.37f) {
    const auto hit = Physics::CastBox({{x, 0.3f, x * 0.71f}, {0.3f, 0.05f, 0.3f}}, kDown, 0.3f);
    ASSERT_TRUE(hit) << x;
    ASSERT_NEAR(hit->distance, 0.25f, 0.005f) << x;
  }
}

}  // namespace
}  // namespace quillory
