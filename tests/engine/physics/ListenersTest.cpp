/*
 * Drops, moves and disables bodies and checks which trigger and collision events reach their
 * listeners. Recorder writes down each event with the other object's name and then calls a hook,
 * through which a test can change the world from inside the callback. Physics moves on through
 * Wait and Steps, so a change shows in the journal only after one of them.
 */
#include "engine/physics/Listeners.h"
#include "engine/physics/PhysicsTest.h"

namespace quillory {
namespace {

using Listeners = PhysicsTest;
using testing::ElementsAre;

class Recorder : public Component, public TriggerListener, public CollisionListener {
 public:
  std::vector<std::string> heard;
  std::function<void()> then = [] {};
  Vec3 normal;

  void OnTriggerEnter(Collider& other) override { Hear("enter", other); }
  void OnTriggerExit(Collider& other) override { Hear("exit", other); }
  void OnCollisionEnter(const Collision& collision) override {
    normal = collision.normal;
    Hear("bump", collision.other);
  }

 private:
  void Hear(const std::string& what, const Collider& other) {
    // Written before the hook runs, because the hook may destroy the object that owns this
    // recorder.
    heard.push_back(what + " " + other.object.name);
    then();
  }
};

TEST_F(Listeners, BothSidesHearABallFallThroughATriggerAndLand) {
  Floor().object.name = "Floor";
  BoxCollider& net = Box({0, 2, 0});
  net.SetTrigger(true);
  // A solid neighbour of the net; it must appear in neither journal. The ball's "Box" entries mean
  // the net, which keeps its default name.
  Box({0.9f, 2, 0});
  auto& atNet = net.object.Add<Recorder>();
  auto& atBall = Ball({0, 4, 0}).object.Add<Recorder>();
  Wait(4);
  EXPECT_THAT(atNet.heard, ElementsAre("enter Ball", "exit Ball"));
  EXPECT_THAT(atBall.heard, ElementsAre("enter Box", "exit Box", "bump Floor"));
  // The normal handed to the ball points away from the floor, towards the ball.
  EXPECT_THAT(atBall.normal, IsNear(kUp, 1e-3f));
}

TEST_F(Listeners, TeleportingOrDisablingIsLeaving) {
  BoxCollider& zone = Box(kZero);
  zone.SetTrigger(true);
  RigidBody& ball = Ball(kZero);
  // A kinematic ball does not fall, so it moves only when a case moves it.
  ball.SetKinematic(true);
  auto& recorder = ball.object.Add<Recorder>();
  // The cases build on one another: the ball starts inside the zone, leaves it, the zone follows,
  // and is then disabled around it. Their order matters.
  const std::pair<std::function<void()>, std::string> cases[] = {{[] {}, "enter Box"},
                                                                 {[&] {
                                                                    ball.transform.SetPosition({9, 0, 0});
                                                                  },
                                                                  "exit Box"},
                                                                 {[&] {
                                                                    zone.transform.SetPosition({9, 0, 0});
                                                                  },
                                                                  "enter Box"},
                                                                 {[&] { zone.SetEnabled(false); }, "exit Box"}};
  for (const auto& [act, expected] : cases) {
    act();
    Steps(3);
    // The exchange empties the journal, so each case sees just its own event.
    EXPECT_THAT(std::exchange(recorder.heard, {}), ElementsAre(expected));
  }
}

TEST_F(Listeners, MayHideAndDestroyWhatCollided) {
  BoxCollider& floor = Floor();
  const Ref<RigidBody> first = Ball(kUp);
  // Starts at the same height as the first ball, so it reaches the floor at about the moment the
  // first one's hook hides it.
  Ball({2, 1, 0});
  first->object.Add<Recorder>().then = [&] {
    floor.object.SetActive(false);
    first->object.Destroy();
    // Cast from inside the callback and clear of both balls: the floor has to be gone from queries
    // at once, not after the step.
    EXPECT_FALSE(Physics::CastRay({{5, 1, 0}, kDown}));
  };
  Wait(1);
  // The reference turns empty once its ball has been destroyed.
  EXPECT_FALSE(first);
}

}  // namespace
}  // namespace quillory
