/*
 * Turns the view by finger drags, as a player would, rather than by setting the camera. Each
 * LookAt() comes down to angles for Face(), which measures the view, swipes the difference and
 * measures again until it is close enough.
 */
#include "core/interaction/Interactable.h"
#include "engine/ui/PointerRouter.h"
#include "support/GameTest.h"
#include "support/Wayfinding.h"

namespace quillory {
namespace {

constexpr float kAimTolerance = 0.1f;  ///< Degrees.
constexpr float kShortestSwipe = 20;   ///< Pixels; one much shorter would be a tap.
constexpr float kLongestSwipe = 0.3f;  ///< Of the screen's height.
constexpr Vec2 kSwipeStarts[] = {{0.6f, 0.6f}, {0.4f, 0.6f}, {0.7f, 0.4f}, {0.5f, 0.35f}, {0.3f, 0.65f}};

}  // namespace

void GameTest::Swipe(Vec2 pixels) {
  // Too short a swipe goes out 40 pixels further and comes back: 5 to the right become 45 right
  // and 40 left. Both parts are long enough, so this does not repeat.
  if (Length(pixels) < kShortestSwipe) {
    const Vec2 detour(2 * kShortestSwipe, 0);
    Swipe(pixels + detour);
    return Swipe(-detour);
  }
  const auto* start = std::ranges::find_if(kSwipeStarts, [&](Vec2 each) { return !IsOverUi(ScreenPoint(each)); });
  if (start == std::end(kSwipeStarts)) {
    GiveUp("cannot look around: " + UiObjectAt(ScreenPoint(kSwipeStarts[0]))->Path() + " covers the view");
  }
  const Vec2 from = ScreenPoint(*start);
  // On a screen 1000 pixels high a stroke is at most 300, so 700 pixels take three of about 233.
  const int strokes = CeilToInt(Length(pixels) / ScreenPoint({0, kLongestSwipe}).y);
  for (int stroke = 0; stroke < strokes; ++stroke) Drag(from, from + pixels / static_cast<float>(strokes), kFrame);
}

/// It also lasts a physics step, in which the interaction ray sees the new view.
void GameTest::LetViewSettle() {
  Vec2 before;
  do {
    before = Facing();
    // The view has settled once two frames move it by no more than 0.025 degrees.
    Frames(2);
  } while (Distance(before, Facing()) > kAimTolerance / 4);
}

void GameTest::Face(float yaw, float pitch) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    LetViewSettle();
    // Folding takes the short way round: from yaw 170 to -170 is 20, not -340. The pitch is
    // subtracted the other way, as an upward drag lowers it.
    const Vec2 turn(FoldAngle(yaw - Facing().y), Facing().x - pitch);
    if (Length(turn) <= kAimTolerance) return;
    // A drag across half the screen turns the view by the sensitivity in degrees, which gives the
    // pixels for this turn.
    Swipe(turn / Vec2(Player().sensx, Player().sensy) * ScreenPoint({0.5f, 0.5f}));
  }
  GiveUp(fmt::format("the view stays at pitch and yaw {} instead of ({}, {}): it is locked, frozen or at its limit",
                     testing::PrintToString(Facing()), pitch, yaw));
}

void GameTest::LookAt(Vec3 point) {
  const Vec3 angles = EulerAngles(LookRotation(point - Player().playerCamRoot->Position()));
  // A pitch of 350 has to become -10 here, because Face() does not fold the pitch difference.
  Face(angles.y, FoldAngle(angles.x));
}

void GameTest::LookAt(const SceneObject& object) {
  const std::optional<Vec3> point = FindPointInSight(Player().playerCamRoot->Position(), object);
  if (!point) GiveUp("no collider of " + object.Path() + " is in sight from " + testing::PrintToString(Feet()));
  LookAt(*point);
}

void GameTest::LookAt(const Interactable& point) {
  LookAt(point.object);
  if (!point.IsTarget()) GiveUp(point.object.Path() + " is not the target: it refuses, is too far, or the ray is off");
}

}  // namespace quillory
