/*
 * Moves the player through a test with the W key or a finger on the joystick, depending on
 * `steering`. WalkUpTo finds a place beside an object and hands it to WalkTo, which asks for a way
 * there and passes its corners one by one to WalkStraightTo. Starting and stopping go through
 * SetWalking, where `isWalking` pairs a press with its release.
 */
#include "engine/physics/Physics.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PointerRouter.h"
#include "scenes/gameplay/wiring/Player.h"
#include "support/GameTest.h"
#include "support/Wayfinding.h"

namespace quillory {
namespace {

using testing::PrintToString;

constexpr float kArrivalDistance = 0.12f;  ///< Metres.
constexpr float kFarthestMiss = 0.35f;     ///< Metres from the end of a way to the place that was asked for.
constexpr float kWidestDrift = 15;         ///< Degrees off course before the player stops to turn.
constexpr int kPatience = 120;             ///< Frames without getting closer.

std::string WhatIsTouching(Vec3 feet) {
  std::string names;
  for (const Collider* collider :
       Physics::OverlapBox({feet + kUp, {kPlayerRadius + 0.05f, 0.9f, kPlayerRadius + 0.05f}},
                           Registry().PlayerController->groundLayer, Triggers::Ignore)) {
    names += " " + collider->object.Path();
  }
  return names.empty() ? " nothing" : names;
}

}  // namespace

void GameTest::SetWalking(bool walks) {
  // Stores the new state and compares the old one, so asking twice for the same state posts no
  // second press or release.
  if (std::exchange(isWalking, walks) == walks) return;
  if (steering == Steering::Keys) return walks ? KeyDown(Key::W) : KeyUp(Key::W);
  if (!walks) return FingerUp(kWalkFinger);
  const Joystick& joystick = The<Joystick>();
  const Rect area = joystick.rect.ScreenRect();
  // The finger lands above the centre, by 0.4 of the height: 80 pixels up on a joystick 200 pixels
  // high, still within its area.
  FingerDown(kWalkFinger, area.Center() + Vec2(0, area.Size().y * 0.4f));
  if (!joystick.IsPressed()) GiveUp("cannot walk: the joystick is hidden or covered, or input is frozen");
}

void GameTest::WalkAhead(double seconds) {
  Game();
  SetWalking(true);
  Wait(seconds);
  SetWalking(false);
}

// Steers afresh from the feet's present position in each round, so a push to the side is corrected
// on the way.
void GameTest::WalkStraightTo(Vec3 corner) {
  float closest = kInfinity;
  int framesStuck = 0;
  for (Vec3 left = Flat(corner - Feet()); Length(left) > kArrivalDistance; left = Flat(corner - Feet())) {
    // Progress counts in steps of more than 0.12 m: after a closest 5 m, 4.9 m still counts as
    // stuck and 4.87 m resets the count. Starting at infinity makes the first round count as
    // progress.
    if (Length(left) < closest - kArrivalDistance) {
      closest = Length(left);
      framesStuck = 0;
    } else if (++framesStuck > kPatience) {
      GiveUp("stuck at " + PrintToString(Feet()) + " on the way to " + PrintToString(corner) + ", touching" +
             WhatIsTouching(Feet()));
    }
    const float yaw = EulerAngles(LookRotation(left)).y;
    // At 10 degrees off he walks on; at 20 he stops, turns and sets off again, since a turn is
    // made standing.
    if (!isWalking || std::abs(FoldAngle(yaw - Facing().y)) > kWidestDrift) {
      SetWalking(false);
      Face(yaw);
      SetWalking(true);
    } else {
      Frames();
    }
  }
  SetWalking(false);
}

void GameTest::WalkTo(Vec3 place) {
  const std::vector<Vec3> way = FindPlayersWay(Feet(), place);
  // A way may end short of the place, so its last corner is checked before the first step is
  // taken.
  if (Length(Flat(way.back() - place)) > kFarthestMiss) {
    GiveUp("no way leads from " + PrintToString(Feet()) + " to " + PrintToString(place) + "; it ends at " +
           PrintToString(way.back()));
  }
  for (const Vec3& corner : way) WalkStraightTo(corner);
  Wait(0.3);  // For the head to come to rest.
}

void GameTest::WalkAlong(std::initializer_list<Vec3> corners) {
  for (const Vec3& corner : corners) WalkStraightTo(corner);
  Wait(0.3);
}

void GameTest::WalkUpTo(const SceneObject& object) {
  const std::optional<Vec3> place = FindPlaceBeside(Feet(), object);
  if (!place) GiveUp("no way leads from " + PrintToString(Feet()) + " to a place beside " + object.Path());
  WalkTo(*place);
  LookAt(object);
}

}  // namespace quillory
