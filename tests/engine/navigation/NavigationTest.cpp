/*
 * Bakes a two-room level from box colliders and sends agents through it. BuildRooms makes the
 * level, Send places an agent and asks for its path, and WalkToEnd plays frames until it arrives,
 * watching for jumps. Paths come from static functions of NavigationSurface, so a test needs a
 * surface before it sends anyone, unless it means to try the straight way used when there is none.
 */
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/BoxCollider.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

using testing::ElementsAre;

BoxCollider& AddBox(SceneObject& parent, Vec3 center, Vec3 size) {
  return parent.AddChild("Box", center).Add<BoxCollider>(size);
}

/// A 20 m floor, halved at z = 0 by a wall with a 1.1 m door at x = 0. South of it stand a bunk and a solid block.
class NavigationTest : public AppTest {
 protected:
  static constexpr Vec3 kOnBunk{-6, 0.6f, -3};
  static constexpr Vec3 kInBlock{6, 0, -6};

  NavigationSurface& BuildRooms(float yaw = 0) {
    return Build([&](SceneObject& rooms) {
             rooms.transform.SetRotation(Euler(0, yaw, 0));
             // The box is 1 thick and centred at -0.5, so the floor's top lies at y = 0.
             AddBox(rooms, {0, -0.5f, 0}, {20, 1, 20});
             // Each half is 9.45 wide around 5.275, so it reaches from 0.55 to 10 and leaves the
             // 1.1 m door between them.
             for (const float x : {-5.275f, 5.275f}) AddBox(rooms, {x, 1.5f, 0}, {9.45f, 3, 0.2f});
             AddBox(rooms, {-6, 0.3f, -3}, {1, 0.6f, 2});
             AddBox(rooms, kInBlock + kUp * 1.5f, {4, 3, 4});
             // This box nearly fills the doorway, and the next two cover it. None may block the
             // way: the first is on a layer left out of the bake, the second is a trigger and the
             // third is inactive.
             AddBox(rooms, kUp, {1.1f, 2, 0.1f}).object.SetLayer(Layer("Door"));
             AddBox(rooms, kUp, {2, 2, 2}).SetTrigger(true);
             AddBox(rooms, kUp, {2, 2, 2}).object.SetActive(false);
             rooms.Add<NavigationSurface>().layers = LayerMask::All().Without(Layer("Door"));
           })
        .Get<NavigationSurface>();
  }

  NavigationAgent& Send(Vec3 from, Vec3 to) {
    auto& agent = Root().AddChild("Walker", from).Add<NavigationAgent>();
    agent.SetDestination(to);
    agent.SearchPath();
    return agent;
  }

  /// Plays until the agent is there, and fails on any jump or sudden turn on the way.
  void WalkToEnd(NavigationAgent& agent) {
    // The limit of 1800 frames keeps an agent that never arrives from hanging the test. The checks
    // below compare two successive frames, so they also catch a snap onto the path or a sudden
    // about-turn.
    for (int frame = 0; frame < 1800 && !agent.HasReachedEnd(); ++frame) {
      const Vec3 position = agent.transform.Position();
      const Quat rotation = agent.transform.Rotation();
      Frames();
      ASSERT_LT(Distance(position, agent.transform.Position()), 0.08f);
      ASSERT_LT(AngleBetween(rotation, agent.transform.Rotation()), 10);
    }
    ASSERT_TRUE(agent.HasReachedEnd());
  }
};

TEST_F(NavigationTest, APathLeadsAlongTheFloorThroughANarrowDoorAtAnyAngle) {
  for (const float yaw : {0.f, 17.f, 45.f, 90.f, 123.f}) {
    SCOPED_TRACE(yaw);
    const Transform& rooms = BuildRooms(yaw).transform;
    const Vec3 from = rooms.PointToWorld({-3, 0, -3});
    const Vec3 to = rooms.PointToWorld({-3, 0, 3});
    const std::vector<Vec3> path = NavigationSurface::FindPath(from, to);
    // The wall cuts the straight line, so there must be a corner between start and end.
    ASSERT_GE(path.size(), 3U);
    EXPECT_THAT(path.front(), IsNear(from, 0.001f));
    EXPECT_THAT(path.back(), IsNear(to, 0.001f));
    for (size_t i = 1; i + 1 < path.size(); ++i) {
      // The rooms turn about the origin, where the door is, so the corners stay near it at any
      // yaw.
      EXPECT_THAT(path[i], IsNear(kZero, 0.8f));
      EXPECT_NEAR(path[i].y, 0, 0.001f);
    }
  }
}

TEST_F(NavigationTest, WithNothingToWalkOnTheFaultIsReportedAndWaysAreStraight) {
  Root().AddChild("Empty").Add<NavigationSurface>();
  EXPECT_EQ(TakeFaults().size(), 1U);
  // Without a mesh, the path is just its two ends.
  EXPECT_THAT(NavigationSurface::FindPath(kZero, kOne), ElementsAre(kZero, kOne));
  WalkToEnd(Send(kZero, {3, 0, -2}));
}

TEST_F(NavigationTest, AnAgentWalksWhereItFacesAndComesToRestAtItsDestination) {
  BuildRooms();
  NavigationAgent& agent = Send({-3, 0, 3}, {-3, 0, -3});
  EXPECT_TRUE(agent.IsPathPending());
  Frames();
  EXPECT_FALSE(agent.IsPathPending());
  float fastest = 0;
  float worstSlide = 0;
  ASSERT_TRUE(WaitUntil(
      [&] {
        fastest = std::max(fastest, Length(agent.Velocity()));
        // The part of the velocity along the agent's right is sideways sliding; walking where it
        // faces keeps this small.
        worstSlide = std::max(worstSlide, std::abs(Dot(agent.Velocity(), agent.transform.Right())));
        return agent.HasReachedEnd();
      },
      6));
  EXPECT_NEAR(fastest, agent.maxSpeed, 0.01f);
  EXPECT_LT(worstSlide, 0.3f);
  Wait(0.2);
  EXPECT_THAT(agent.transform.Position(), IsNear(Vec3(-3, 0, -3), agent.endDistance));
  EXPECT_EQ(agent.Velocity(), kZero);
}

TEST_F(NavigationTest, AnUnreachableDestinationEndsAtTheNearestReachablePoint) {
  BuildRooms();
  // Agents keep about 0.3 m from edges: the floor ends at x = 10, giving 9.7, and the block's
  // faces at x = 4 and z = -4 give 3.7 and -3.7. The last destination lies far below the floor and
  // ends at the point above it.
  const std::pair<Vec3, Vec3> cases[] = {{{500, 0, 5}, {9.7f, 0, 5}},
                                         {kInBlock + Vec3(-1, 0, 0), {3.7f, 0, -6}},
                                         {kInBlock + Vec3(0, 3, 1), {6, 0, -3.7f}},
                                         {{2, -30, 4}, {2, 0, 4}}};
  for (const auto& [destination, end] : cases) {
    NavigationAgent& agent = Send({0, 0, 5}, destination);
    WalkToEnd(agent);
    EXPECT_THAT(agent.transform.Position(), IsNear(end, 0.3f));
  }
}

TEST_F(NavigationTest, AMovingTargetIsReachedThoughItsPlaceIsRewrittenEveryFrame) {
  BuildRooms();
  Vec3 target{-5, 0, 4};
  NavigationAgent& agent = Send({0, 0, -4}, target);
  // Arrival counts only when no newer path is pending. The target moves at most 600 * 0.015 = 9 m,
  // from x = -5 to 4, so it stays on the floor.
  for (int frame = 0; frame < 600 && (!agent.HasReachedEnd() || agent.IsPathPending()); ++frame) {
    Frames();
    target.x += 0.015f;
    // Renewing the destination in each frame must not keep putting off the search, or the agent
    // would never set out.
    agent.SetDestination(target);
  }
  EXPECT_TRUE(agent.HasReachedEnd());
  EXPECT_THAT(agent.transform.Position(), IsNear(target, 0.1f));
}

TEST_F(NavigationTest, AStoppedAgentStandsAndGoesOnFromWhereItIsPut) {
  BuildRooms();
  NavigationAgent& agent = Send({0, 0, -8}, {0, 0, 8});
  Wait(1);
  agent.isStopped = true;
  Wait(0.3);
  EXPECT_EQ(agent.Velocity(), kZero);
  // The odd tilt and height must survive untouched: a stopped agent leaves its transform alone.
  agent.transform.SetPose(kOnBunk, Euler(-90, 30, 0));
  Wait(1);
  EXPECT_EQ(agent.transform.Position(), kOnBunk);
  agent.isStopped = false;
  WalkToEnd(agent);
  // The destination still stands, so moving an agent that has arrived makes it set off again
  // without a new call.
  agent.transform.SetPosition({5, 0, 5});
  EXPECT_FALSE(agent.HasReachedEnd());
  WalkToEnd(agent);
}

TEST_F(NavigationTest, AnAgentDisabledOnABunkWalksBackOntoTheFloor) {
  BuildRooms();
  NavigationAgent& agent = Send({0, 0, -8}, {0, 0, 8});
  Wait(1);
  agent.SetEnabled(false);
  // The bunk's top is at 0.6, above the floor that the path runs on, so the agent has to find its
  // way back down.
  agent.transform.SetPosition(kOnBunk);
  Wait(1);
  agent.SetEnabled(true);
  WalkToEnd(agent);
  EXPECT_THAT(agent.transform.Position(), IsNear(Vec3(0, 0, 8), 0.06f));
}

TEST_F(NavigationTest, AnAgentNeverCirclesAPointCloseBesideIt) {
  BuildRooms();
  // Starts run from x = 9.61 to 10.19, around and beyond the edge of the walkable area near 9.7,
  // so the nearest point of the path lies at varying small distances beside the agent.
  for (int centimetres = 1; centimetres < 60; ++centimetres) {
    NavigationAgent& agent = Send({9.6f + static_cast<float>(centimetres) / 100, 0, 5}, {8, 0, 5});
    agent.maxSpeed = 3.5f;
    // Circling would show as a timeout: the way is about 2 m, under a second at this speed.
    ASSERT_TRUE(WaitUntil([&] { return agent.HasReachedEnd(); }, 3)) << centimetres;
    agent.object.Destroy();
  }
}

TEST_F(NavigationTest, AWalkingAgentGoesRoundWhatANewBakeAdds) {
  NavigationSurface& surface = BuildRooms();
  NavigationAgent& agent = Send({-6, 0, 5}, {6, 0, 5});
  Wait(1);
  surface.extraGeometry.AddBox({0, 0.5f, 5}, {2, 1, 2});
  // Baked while the agent is under way and without a new destination, so it has to notice by
  // itself that its path is out of date.
  surface.Bake();
  ASSERT_TRUE(WaitUntil([&] { return agent.transform.Position().x > 0; }));
  // The box reaches 1 m to either side of z = 5, and the agent needs some clearance besides.
  EXPECT_GT(std::abs(agent.transform.Position().z - 5), 1.2f);
  WalkToEnd(agent);
}

TEST_F(NavigationTest, AgentsStepAroundOneWhoComesHeadOnAndOneWhoStands) {
  BuildRooms();
  // The second round gives the other agent a destination but no speed, so it stands in the way at
  // x = 3.
  for (const float otherSpeed : {2.f, 0.f}) {
    NavigationAgent& one = Send({-4, 0, 5}, {6, 0, 5});
    NavigationAgent& other = Send({3, 0, 5}, {-6, 0, 5});
    other.maxSpeed = otherSpeed;
    float closest = kInfinity;
    ASSERT_TRUE(WaitUntil([&] {
      closest = std::min(closest, Distance(one.transform.Position(), other.transform.Position()));
      return one.HasReachedEnd();
    }));
    EXPECT_GT(closest, 0.5f);
    for (NavigationAgent* agent : {&one, &other}) agent->object.Destroy();
    // Lets the destruction take effect, so that the next pair does not meet this one.
    Frames();
  }
}

TEST_F(NavigationTest, ACrowdGetsThroughOneDoorOnTheMeshAndTheSameWayEveryTime) {
  const auto play = [&] {
    BuildRooms();
    std::vector<NavigationAgent*> crowd;
    for (int i = 0; i < 16; ++i) {
      // Starts are spread from x = -4 to 3.5, alternately on either side of the wall.
      const Vec3 from{static_cast<float>(i) / 2 - 4, 0, i % 2 == 0 ? 3 : -3};
      // The first four share one destination, which they cannot all occupy, yet all must count as
      // arrived. The others cross to the point opposite through the origin, so both streams meet
      // in the door.
      crowd.push_back(&Send(from, i < 4 ? Vec3(0, 0, 6) : -from));
    }
    std::vector<Vec3> trace;
    EXPECT_TRUE(WaitUntil(
        [&] {
          // Records all agents in a fixed order at each check, so two runs can be compared
          // position by position.
          for (const NavigationAgent* agent : crowd) trace.push_back(agent->transform.Position());
          return std::ranges::all_of(crowd, &NavigationAgent::HasReachedEnd);
        },
        12));
    const auto mesh = NavigationSurface::CurrentMesh();
    // Pushing in the crowd may not shove anyone off the mesh by a centimetre or more.
    EXPECT_TRUE(std::ranges::all_of(trace, [&](Vec3 at) { return Distance(mesh->Nearest(at).point, at) < 0.01f; }));
    return trace;
  };
  const std::vector<Vec3> first = play();
  Restart();
  // Compared exactly, without tolerance: the same start has to give the same movement to the last
  // bit.
  EXPECT_TRUE(first == play());
}

}  // namespace
}  // namespace quillory
