#include "core/player/PlayerController.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace quillory {
namespace {

constexpr float kSpeedUnit = 10;        ///< Metres a second at `speed` 1.
constexpr float kFeelerLift = 0.05f;    ///< Metres.
constexpr float kSlopeRayBase = 0.5f;   ///< Metres.
constexpr float kLevelAngle = 0.5f;     ///< Degrees; a cast's normal is not exact, even on a level floor.
constexpr float kHangStiffness = 10;    ///< Metres a second of climbing for each metre of rope that is left.
constexpr float kRopeEndReach = 0.1f;   ///< Metres.
constexpr float kStandingFriction = 2;  ///< Keeps a player who stands still from creeping down a slope.
constexpr float kStepOffShare = 0.5f;   ///< Of his walking speed, as he steps off the rope's end by himself.

}  // namespace

void PlayerController::OnStep() {
  capsuleCol->friction = grounded && !moving && !climbNow ? kStandingFriction : 0;
  if (!climbNow || !IsHeightSuitableToClimb()) Walk();
  if (climbNow && canClimb) Climb();
}

Vec3 PlayerController::FeelerOrigin() const {
  return transform.Position() + kDown * (capsuleCol->Height() / 2 - capsuleCol->Radius() - kFeelerLift);
}

bool PlayerController::IsGrounded() const {
  const float halfWidth = capsuleCol->Radius() * 0.9f;
  const OrientedBox feeler{FeelerOrigin(), {halfWidth, yHeight, halfWidth}, {}};
  return Physics::CastBox(feeler, kDown, castDistance, groundLayer, Triggers::Ignore).has_value();
}

std::optional<Hit> PlayerController::GroundBelow() const {
  return Physics::CastRay({FeelerOrigin(), kDown}, groundRayCastLength + kSlopeRayBase, groundLayer, Triggers::Ignore);
}

std::optional<Vec3> PlayerController::SlopeNormal() const {
  const std::optional<Hit> hit = GroundBelow();
  const float angle = hit ? AngleBetween(kUp, hit->normal) : 0;
  if (angle <= kLevelAngle || angle > maxSlopeAngle) return std::nullopt;
  return hit->normal;
}

void PlayerController::Walk() {
  const std::optional<Vec3> slope = SlopeNormal();
  Vec3 velocity = kUp * body->Velocity().y;
  if (moving) {
    const Vec3 direction = Normalized(orientation->Forward() * moveInput.y + orientation->Right() * moveInput.x);
    if (slope) {
      const float power = Lerp(1.f, slopeMovePower, AngleBetween(kUp, *slope) / maxSlopeAngle);
      velocity = Normalized(ProjectOnPlane(direction, *slope)) * power * speed * kSpeedUnit;
    } else {
      velocity += direction * speed * kSpeedUnit;
    }
    if (!footsteps.IsRunning()) footsteps.Restart(*this, PlayFootsteps());
  } else {
    footsteps.Stop();
  }
  body->SetVelocity(velocity);
  if (!grounded && !slope && !climbNow) body->AddAcceleration(kDown * gravity * gravityMultiplier);
}

void PlayerController::SetClimb(bool state) {
  climbNow = state;
  if (ropeMesh) ropeMesh->SetActive(state);
}

bool PlayerController::HasClimbedOut() const { return RopeLeft() < kRopeEndReach && GroundBelow(); }

void PlayerController::Climb() const {
  // The pull fades towards the rope's end, so no speed or frame rate throws him at the ceiling. There he can walk.
  const Vec3 pull = Normalized(climbDir) * std::min(climbSpeed, RopeLeft() * kHangStiffness);
  Vec3 velocity = IsHeightSuitableToClimb() ? pull : Flat(body->Velocity()) + pull;
  // At the rope's end he steps off the way he faces, over the rim, so that the one held button brings him out: a
  // single finger, or the mouse, cannot hold the rope and push the joystick at once.
  if (!moving && RopeLeft() < hangHeight / 2)
    velocity += Flat(orientation->Forward()) * speed * kSpeedUnit * kStepOffShare;
  body->SetVelocity(velocity);
  footsteps.Stop();
}

Routine PlayerController::PlayFootsteps() {
  while (true) {
    co_await Seconds(stepSoundDelay);
    SoundManager::PlaySound(*footStepsSource, footStepClip, footStepsSource->volume);
  }
}

}  // namespace quillory
