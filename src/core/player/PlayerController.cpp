/*
 * Runs the player's view, teleports and tool camera. Each frame reads the move axes, feels for the
 * ground, turns the head towards the wanted pitch and yaw, and then bobs it around its place of
 * rest. The input and ground state are left in fields for the physics step. Enabling records the
 * place of rest, and disabling restores it.
 */
#include "core/player/PlayerController.h"

#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"

namespace quillory {
namespace {

constexpr float kSlowestBobbingSpeed = 0.1f;  ///< Metres a second.

}  // namespace

void PlayerController::OnEnable() {
  App::Current().targetFrameRate = Device::Current().refreshRate;
  camerasParent->SetActive(true);
  body = object.Get<RigidBody>();
  body->SetFrozen(FrozenAxes::Rotation());
  lookFingers.Clear();
  initialCamPosition = playerCamRoot->LocalPosition();
}

void PlayerController::OnDisable() {
  camerasParent->SetActive(false);
  footsteps.Stop();
  moving = false;
  // Or the next OnEnable would take a bobbing head for one at rest.
  playerCamRoot->SetLocalPosition(initialCamPosition);
}

void PlayerController::OnFrame() {
  moving = Input::RawAxis(horizontalMoveAxis) != 0 || Input::RawAxis(verticalMoveAxis) != 0;
  moveInput = {Input::Axis(horizontalMoveAxis), Input::Axis(verticalMoveAxis)};
  grounded = IsGrounded();
  Look();
  const bool isWalking = grounded && Length(body->Velocity()) >= kSlowestBobbingSpeed;
  const Vec3 offset = playerCamRoot->LocalPosition() - initialCamPosition;
  playerCamRoot->SetLocalPosition(initialCamPosition +
                                  headBob.Advance(offset, orientation->LocalRotation(), isWalking));
}

void PlayerController::Look() {
  // Clearing in each locked frame means that a finger held through the lock turns nothing
  // afterwards.
  if (isStopCamRotation) return lookFingers.Clear();
  if (EventSystem::IsFrozen()) {
    lookFingers.Clear();
  } else {
    // On a screen 2000 pixels wide, a drag of 500 is half of the half width, and so turns the view
    // by half of sensx.
    const Vec2 turn = Vec2(sensx, sensy) * lookFingers.ReadDrag() / (Vec2(Screen::Current().size) / 2.f);
    yrot = FoldAngle(yrot + turn.x);
    xrot -= turn.y;
  }
  // Reached also while the event system is frozen, so a pitch from SetXRot is still clamped and
  // turned to.
  xrot = std::clamp(xrot, lookClampUp, lookClampDown);
  TurnHead(Time::Delta() * smoothFactor);
}

void PlayerController::TurnHead(float fraction) const {
  playerCamRoot->SetRotation(Lerp(playerCamRoot->Rotation(), Euler(xrot, yrot, 0), fraction));
  orientation->SetRotation(Lerp(orientation->Rotation(), Euler(0, yrot, 0), fraction));
}

void PlayerController::SetXRot(Vec3 direction) {
  // Euler angles may give 350 for a pitch of -10. Unfolded, that would be clamped to
  // lookClampDown, and the view would face the floor.
  xrot = FoldAngle(direction.x);
  yrot = direction.y;
}

void PlayerController::ResetCamRotation(const Transform& target) {
  SetXRot(target.EulerAngles());
  TurnHead(1);
  playerCam->transform.SetPose(*playerCamRoot);
}

void PlayerController::TakePlayerTo(const Transform& target) {
  transform.SetPosition(target.Position());
  ResetCamRotation(target);
}

void PlayerController::ReSetPlayerPosition(const Transform& target) { teleport.Restart(*this, Teleport(target)); }

Routine PlayerController::Teleport(Ref<const Transform> target) {
  FreezePlayer();
  // A kinematic body ignores forces and gravity, so the player stays where he is put until 0.2
  // seconds after the move.
  body->SetKinematic(true);
  co_await Seconds(0.1f);
  TakePlayerTo(*target);
  co_await Seconds(0.2f);
  body->SetKinematic(false);
  UnFreezePlayer();
}

void PlayerController::FreezePlayer() const { eventSystem->object.SetActive(false); }

void PlayerController::UnFreezePlayer() const { eventSystem->object.SetActive(true); }

void PlayerController::HideCarriedTool() const {
  if (isCarryingTool) toolsCam->SetEnabled(false);
}

void PlayerController::ShowCarriedTool() const {
  if (isCarryingTool) toolsCam->SetEnabled(true);
}

void PlayerController::De_ParentToolsTo(const Transform& parent) const { toolsCam->object.SetParent(&parent.object); }

void PlayerController::Re_ParentTools() const {
  toolsCam->object.SetParent(&playerCam->object);
  // Clears the local pose, so that the tools line up with the view camera again wherever they were
  // parented meanwhile.
  toolsCam->transform.ResetLocal();
}

}  // namespace quillory
