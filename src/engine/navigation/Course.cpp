/*
 * Keeps the walker's `position` apart from `route.start`, its place on the mesh or the point where
 * it will enter. Off the mesh `Approach` closes the gap in a straight line; on it the mesh moves
 * the route and `position` follows. Construction, `Redirect` and `Advance` all end in `LookAhead`,
 * which keeps the aim and the distance left up to date.
 */
#include "engine/navigation/Course.h"

namespace quillory {
namespace {

constexpr int kCornersAhead = 8;
constexpr float kTouching = 0.01f;      // Metres.
constexpr float kCornerBerth = 0.35f;   // Metres by which a sharp corner is rounded on its outside.
constexpr float kSteepestClimb = 1.5f;  // Metres up or down for a metre walked: spreads a kerb over a stride.

}  // namespace

Course::Course(std::shared_ptr<const NavigationMesh> walkable, Vec3 start, Vec3 destination)
    : mesh(std::move(walkable)), position(start) {
  if (mesh) {
    route.start = mesh->Nearest(start);
    isOnMesh = Length(Flat(route.start.point - start)) < kTouching;
  }
  Redirect(destination);
}

void Course::Redirect(Vec3 destination) {
  if (mesh) {
    route = mesh->FindRoute(route.start, destination);
  } else {
    route.start.point = destination;
  }
  LookAhead();
}

void Course::Advance(Vec3 move) {
  if (isOnMesh) {
    mesh->Advance(route, move);
    const Vec3 ground = route.start.point;
    position = {ground.x, MoveTowards(position.y, ground.y, Length(move) * kSteepestClimb), ground.z};
  } else {
    Approach(move);
  }
  LookAhead();
}

void Course::Approach(Vec3 move) {
  const Vec3 entry = route.start.point;
  const float gap = Length(Flat(entry - position));
  if (gap <= Length(move) + kTouching) {
    position = entry;
    isOnMesh = mesh != nullptr;
  } else {
    // Climbs in proportion to the gap covered: 1 m of a 4 m gap to an entry 2 m higher rises 0.5
    // m.
    position += move + kUp * ((entry.y - position.y) * Length(move) / gap);
  }
}

Vec3 Course::Allowed(Vec3 move) const {
  return isOnMesh ? Flat(mesh->Slide(route.start, move).point - position) : move;
}

void Course::LookAhead() {
  std::vector<Vec3> legs;
  Vec3 from = position;
  remaining = 0;
  for (const Vec3& corner : mesh ? mesh->Corners(route, kCornersAhead) : std::vector{route.start.point}) {
    const Vec3 leg = Flat(corner - from);
    if (Length(leg) < kTouching / 2) continue;
    legs.push_back(leg);
    remaining += Length(leg);
    from = corner;
  }
  aim = legs.empty() ? kZero : legs[0];
  if (isOnMesh && legs.size() > 1) {
    // Pushes the aim past the corner and away from the turn; straight on, the two directions
    // cancel. The cap of half the leg shrinks the push as the corner nears.
    aim += (Normalized(legs[0]) - Normalized(legs[1])) * std::min(kCornerBerth, Length(aim) / 2);
  }
}

}  // namespace quillory
