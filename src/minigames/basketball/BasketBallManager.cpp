/*
 * Carries the ball from pickup to throw by moving it between two parents and switching its body
 * between a frozen, kinematic trigger and a free solid. GrabBall binds the action button to the
 * throw, and the throw first releases the ball through UnsetBall, then pushes it. Whether the ball
 * is held is read from its parent, so reparenting is what changes that state. After a release,
 * ReArm makes the ball available again.
 */
#include "minigames/basketball/BasketBallManager.h"

#include "core/interaction/GameplayCanvas.h"
#include "core/interaction/Interactable.h"
#include "core/interaction/InteractionManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "core/state/GameConstants.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"

namespace quillory {
namespace {

constexpr float kShortest = 1e-5f;
constexpr int kReArmMilliseconds = 2000;

Vec3 NormalisedOrZero(Vec3 vector) {
  const float length = Length(vector);
  return length > kShortest ? vector / length : Vec3(0);
}

}  // namespace

Vec3 ThrowImpulse(Vec3 ballPosition, Vec3 target, float pitch, float speed, float height) {
  const Vec3 way = NormalisedOrZero(target - ballPosition);
  // The level part is normalised again after its y is dropped, so a steep aim keeps the full level
  // push: a way of (0.6, 0.8, 0) at speed 5 still gives 5 along x. With height 10, a pitch of 0.5
  // adds 5 upwards.
  return NormalisedOrZero({way.x, 0, way.z}) * speed + Vec3(0, pitch * height, 0);
}

void BasketBallManager::OnStart() {
  ballRb = ball->FindInChildren<RigidBody>();
  col = ball->FindInChildren<Collider>();
  GameConstants::isBasketBallInHand = false;
}

void BasketBallManager::OnFrame() {
  if (IsHeld() && !Registry().GameplayCanvas->actionBttn->interactable) UnsetBall();
}

bool BasketBallManager::IsHeld() const { return ball && ball->Parent() == &ballPoint->object; }

void BasketBallManager::GrabBall() {
  const ReferenceManager& registry = Registry();
  registry.SoundManager->PlayBasketballPickSFX();
  ball->SetParent(&ballPoint->object);
  ball->transform.SetLocalPosition(kZero);
  ball->transform.SetLocalRotation({});
  ballRb->SetVelocity(kZero);
  ballRb->SetAngularVelocity(kZero);
  ballRb->SetFrozen(FrozenAxes::Rotation());
  col->SetTrigger(true);
  ballRb->SetKinematic(true);
  ballInteractable->canInteract = false;

  registry.InteractionManager->SetActionBtn_Icon(throwSprite);
  const GameplayCanvas& hud = *registry.GameplayCanvas;
  hud.ActivateActionBttn(true, false, false, true);
  hud.SetAction(*this, [this] { ThrowBallToCameraMidpoint(); });
}

void BasketBallManager::ThrowBallToCameraMidpoint() {
  if (!IsHeld()) return;
  // Comes before the impulse because a kinematic body does not respond to one. It also unparents
  // the ball, so a second call stops at IsHeld.
  UnsetBall();
  Registry().SoundManager->PlayBasketballThrowSFX();
  target = GetCameraMidWorldPoint();
  const Vec3 from = ball->transform.Position();
  direction = NormalisedOrZero(target - from);
  pitch = cameraTransform->Forward().y;
  _velocity = ThrowImpulse(from, target, pitch, speed, height);
  forwardVel = Vec3(_velocity.x, 0, _velocity.z);
  arc = _velocity.y;
  ballRb->AddImpulse(_velocity);
}

Vec3 BasketBallManager::GetCameraMidWorldPoint() const {
  return cameraTransform->Position() + cameraTransform->Forward() * targetForwardDistance;
}

void BasketBallManager::UnsetBall() {
  const ReferenceManager& registry = Registry();
  registry.InteractionManager->ResetRaycast();
  ball->SetParent(parentAfterThrow.Get());
  // The button is dead until a point binds it again, so it no longer shows the throw.
  registry.GameplayCanvas->ResetActionBttn();
  registry.InteractionManager->ResetActionSprite();
  ballRb->SetKinematic(false);
  col->SetTrigger(false);
  ballRb->SetFrozen(FrozenAxes::None());
  GameConstants::isBasketBallInHand = false;
  StartTask(ReArm());
}

// GrabBall switched the ball's interaction off, and this alone switches it back on here.
Task BasketBallManager::ReArm() {
  co_await Milliseconds(kReArmMilliseconds);
  ballInteractable->canInteract = true;
}

}  // namespace quillory
