#include "engine/navigation/NavigationAgent.h"

#include "engine/navigation/NavigationSurface.h"

namespace quillory {
namespace {

constexpr float kTeleport = 0.001f;         // Metres.
constexpr float kLeastEndDistance = 0.01f;  // Metres.
constexpr float kLongestStride = 1.f / 30;  // Seconds; a longer frame is walked in pieces.
constexpr float kTurnEase = 12;             // Share of the remaining turn made in a second.
constexpr float kTurnOnTheSpot = 70;        // Degrees. Nearer to 90, it circles a close point for ever.
constexpr float kNoticeDistance = 2.5f;     // Metres at which another agent is first given way to.
constexpr float kWidestSidestep = 1.2f;     // Metres aside for a metre ahead: always some headway, so never a deadlock.
constexpr float kSidestepProbe = 0.5f;      // Metres.

/// The running agents, in the order they were enabled.
struct Crowd {
  std::vector<const NavigationAgent*> agents;
};

float YawOf(Vec3 direction) { return Degrees(std::atan2(direction.x, direction.z)); }

}  // namespace

void NavigationAgent::SetDestination(Vec3 point) {
  if (destination == point) return;
  if (destination) destinationDrift += Distance(*destination, point);
  destination = point;
  if (course) course->Redirect(point);
}

bool NavigationAgent::HasReachedEnd() const {
  return course && !WasMoved() && course->Remaining() <= std::max(endDistance, kLeastEndDistance);
}

void NavigationAgent::OnEnable() { Service<Crowd>().agents.push_back(this); }

void NavigationAgent::OnDisable() {
  std::erase(Service<Crowd>().agents, this);
  course.reset();
  speed = 0;
  velocity = kZero;
}

void NavigationAgent::OnFrame() {
  Plan();
  const float drift = std::exchange(destinationDrift, 0);
  if (!course || Time::Delta() <= 0) return;

  const Vec3 before = course->Position();
  const int strides = CeilToInt(Time::Delta() / kLongestStride);
  const float seconds = Time::Delta() / static_cast<float>(strides);
  for (int i = 0; i < strides; ++i) {
    if (isStopped || HasReachedEnd()) {
      Brake(seconds);
    } else {
      Walk(seconds, drift / Time::Delta());
    }
  }
  velocity = (course->Position() - before) / Time::Delta();
}

bool NavigationAgent::WasMoved() const { return Distance(transform.Position(), lastPosition) > kTeleport; }

void NavigationAgent::Plan() {
  const bool wasAsked = std::exchange(isPathPending, false);
  if (WasMoved()) {
    course.reset();
    speed = 0;
    velocity = kZero;
  }
  lastPosition = transform.Position();
  if (!destination || (isStopped && !course)) return;
  auto mesh = NavigationSurface::CurrentMesh();
  if (wasAsked || !course || course->Mesh() != mesh.get()) course.emplace(std::move(mesh), lastPosition, *destination);
}

void NavigationAgent::Walk(float seconds, float destinationSpeed) {
  const float turnLeft = TurnTowards(AroundOthers(Normalized(course->Aim())), seconds);
  const float forAngle = maxSpeed * InverseLerp(std::cos(Radians(kTurnOnTheSpot)), 1, std::cos(Radians(turnLeft)));
  // At half the braking power, so that the last stride is a slow one.
  const float forEnd = std::sqrt(acceleration * std::max(course->Remaining() - endDistance / 2, 0.f));
  speed = MoveTowards(speed, std::min(forAngle, forEnd + destinationSpeed), acceleration * seconds);
  Stride(seconds, course->Remaining());
}

void NavigationAgent::Brake(float seconds) {
  speed = MoveTowards(speed, 0, acceleration * seconds);
  // Only what brings it nearer, or a late stop would carry it back out of its end distance.
  Stride(seconds, std::min(course->Remaining(), Dot(heading, course->Aim())));
}

void NavigationAgent::Stride(float seconds, float longest) {
  const float length = std::min(speed * seconds, longest);
  if (length <= 0) return;
  course->Advance(heading * length);
  transform.SetPosition(course->Position());
  lastPosition = transform.Position();
}

/// Answers the degrees still to turn.
float NavigationAgent::TurnTowards(Vec3 direction, float seconds) {
  const float yaw = YawOf(transform.Forward());
  const float wanted = FoldAngle(YawOf(direction) - yaw);
  const float turn = std::clamp(wanted * kTurnEase, -turnSpeed, turnSpeed) * seconds;
  // Turning what is there lets someone who lay tilted come upright by degrees.
  const Quat turned = AngleAxis(turn, kUp) * transform.Rotation();
  const Quat upright = Euler(0, yaw + turn, 0);
  transform.SetRotation(RotateTowards(turned, upright, turnSpeed / 2 * seconds));
  heading = upright * kForward;
  return wanted - turn;
}

/// Agents never block each other: where there is no room to step aside they brush past.
Vec3 NavigationAgent::AroundOthers(Vec3 direction) const {
  const Vec3 right = Cross(kUp, direction);
  float sidestep = 0;
  for (const NavigationAgent* other : Service<Crowd>().agents) {
    const Vec3 offset = other->transform.Position() - course->Position();
    if (other == this || Length(offset) > kNoticeDistance) continue;
    const float room = radius + other->radius;
    const float ahead = Dot(offset, direction);
    const float aside = Dot(offset, right);
    const bool isDrawingAway = Dot(other->velocity, direction) > 0.95f * maxSpeed;
    if (ahead <= 0 || ahead > course->Remaining() - room || std::abs(aside) >= room || isDrawingAway) continue;
    // Head on, both keep right.
    const float side = aside > room / 10 ? -1.f : 1.f;
    sidestep += (side * room + aside) * 2 / std::max(ahead, radius);
  }
  if (sidestep == 0) return direction;
  const Vec3 wanted = Normalized(direction + right * std::clamp(sidestep, -kWidestSidestep, kWidestSidestep));
  const Vec3 allowed = course->Allowed(wanted * kSidestepProbe);
  return Dot(allowed, direction) > kSidestepProbe / 2 ? Normalized(allowed) : direction;
}

}  // namespace quillory
