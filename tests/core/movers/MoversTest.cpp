/*
 * Sends a navigation agent over a flat floor, along a path of waypoints or towards one target, and
 * checks where it goes and how often the end callback runs. Both walking components sit on the
 * same walker and report to one counter, so a test uses one of them at a time. Arrival is polled
 * with a time limit, because the length of a walk depends on the agent.
 */
#include "core/movers/MoveOnPath.h"
#include "core/movers/MoveToTarget.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/BoxCollider.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

class MoversTest : public AppTest {
 protected:
  static constexpr std::array kCorners{Vec3{3, 0, 0}, Vec3{3, 0, 3}, Vec3{0, 0, 3}};

  // The members below are initialised before this body runs, so the path, the walker and its
  // components already exist when the room is built.
  MoversTest() {
    Build([](SceneObject& room) {
      // The block is 1 thick and centred at -0.5, which puts its top at height 0, level with the
      // waypoints.
      room.AddChild("Floor", {0, -0.5f, 0}).Add<BoxCollider>(Vec3{20, 1, 20});
      room.Add<NavigationSurface>();
    });
    // The second waypoint is a child of the first, so its place is given as the difference (0, 0,
    // 3), which lands it at (3, 0, 3). Nested waypoints count, and the inactive one is to be
    // skipped.
    path.AddChild("First", kCorners[0]).AddChild("Below the first", kCorners[1] - kCorners[0]);
    path.AddChild("Hidden", {-8, 0, -8}).SetActive(false);
    path.AddChild("Last", kCorners[2]);
    onPath.OnReachEnd = toTarget.OnReachEnd = [this] { ++ends; };
  }

  bool Reaches(Vec3 place) {
    // False means that five seconds passed without coming within 0.06 of the place.
    return WaitUntil([&] { return Distance(walker.transform.Position(), place) < 0.06f; }, 5);
  }

  SceneObject& path = Root().AddChild("Path");
  SceneObject& walker = Root().AddChild("Walker");
  NavigationAgent& agent = walker.Add<NavigationAgent>();
  MoveOnPath& onPath = walker.Add<MoveOnPath>();
  MoveToTarget& toTarget = walker.Add<MoveToTarget>();
  int ends = 0;
};

TEST_F(MoversTest, AOneWayWalkWaitsAtEachWaypointAndEndsOnce) {
  onPath.delay = 2;
  onPath.MoveOnThisPath(path, false);
  for (const Vec3& corner : kCorners) {
    ASSERT_TRUE(Reaches(corner));
    Wait(1.9);
    EXPECT_THAT(walker.transform.Position(), IsNear(corner, 0.06f));
  }
  EXPECT_EQ(ends, 0);
  // The last waypoint has its delay too: 1.9 + 0.3 seconds exceed 2, and only then does the end
  // callback run.
  Wait(0.3);
  EXPECT_EQ(ends, 1);
  Wait(5);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(agent.isStopped);
}

TEST_F(MoversTest, ALoopGoesRoundUntilItIsStoppedAndANewWalkBeginsAtTheFirstWaypoint) {
  onPath.MoveOnThisPath(path, true);
  // The five arrivals are corners 0, 1, 2, 0, 1. Going on with the loop would lead to corner 2, so
  // reaching corner 0 next shows a fresh start.
  for (size_t i = 0; i < 5; ++i) ASSERT_TRUE(Reaches(kCorners[i % 3]));
  onPath.MoveOnThisPath(path, true);
  EXPECT_TRUE(Reaches(kCorners[0]));
  onPath.Stop();
  EXPECT_FALSE(Reaches(kCorners[1]));
  EXPECT_EQ(ends, 0);

  onPath.ResetIt();
  onPath.MoveOnThisPath(path, false);
  EXPECT_TRUE(WaitUntil([&] { return !onPath.IsWalking(); }));
  // The walk finishes, but ResetIt has detached the callback, so nothing is counted.
  EXPECT_EQ(ends, 0);
}

TEST_F(MoversTest, AWalkerFollowsAMovingTargetAndItsCallbackMayStartTheNextMove) {
  Transform& target = Root().AddChild("Target", {5, 0, 0}).transform;
  toTarget.OnReachEnd = [&] {
    // The callback replaces itself before it starts the next move, so only the second arrival, at
    // the path's origin, raises the counter.
    toTarget.OnReachEnd = [this] { ++ends; };
    toTarget.MoveToThisTarget(path.transform);
  };
  toTarget.MoveToThisTarget(target);
  Wait(1);
  target.SetPosition({0, 0, 4});
  ASSERT_TRUE(Reaches(target.Position()));
  Wait(0.5);
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(Reaches(kZero));
  Wait(1);
  EXPECT_EQ(ends, 1);
}

TEST_F(MoversTest, StoppingAMoveCallsBackButAResetOrAVanishedTargetDoesNot) {
  SceneObject& target = Root().AddChild("Target", {5, 0, 0});
  toTarget.MoveToThisTarget(target.transform);
  toTarget.Stop();
  EXPECT_EQ(ends, 1);
  toTarget.MoveToThisTarget(target.transform);
  // The walk ends by itself once its target is gone, and the count stays at the 1 that came from
  // Stop.
  target.Destroy();
  Wait(5);
  EXPECT_FALSE(toTarget.IsWalking());
  toTarget.ResetIt();
  toTarget.Stop();
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace quillory
