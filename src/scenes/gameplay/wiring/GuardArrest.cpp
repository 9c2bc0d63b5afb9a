/*
 * Prepares a second camera, with a physics body and a collider, and hands its parts and the
 * timings of the arrest to the guard's controller. It starts inactive, kinematic and without
 * collision, so nothing moves it before the arrest.
 */
#include "scenes/gameplay/wiring/GuardArrest.h"

#include "art/people/clips/Duty.h"
#include "core/player/PlayerController.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "prison/guard/GuardController.h"
#include "prison/guard/KeepInView.h"
#include "scenes/gameplay/Layers.h"

namespace quillory {

void BuildArrestCamera(SceneObject& root, const ReferenceManager& registry, GuardController& guard) {
  const Camera& eyes = *registry.PlayerController->playerCam;
  SceneObject& object = root.AddChild("ArrestCamera");
  auto& view = object.Add<Camera>();
  view.fieldOfView = eyes.fieldOfView;
  view.layers = eyes.layers;
  view.pressThroughLayers = eyes.pressThroughLayers;

  // The head falls and rolls onto its side: a capsule along the view.
  auto& body = object.Add<RigidBody>(5.f);
  body.SetKinematic(true);
  body.angularDrag = 0.6f;
  // A capsule's length runs along its own y, so a pitch of 90 degrees lays it along the view's z.
  auto& head = object.AddChild("Head", kZero, Euler(90, 0, 0)).Add<CapsuleCollider>(0.14f, 0.5f);
  head.SetEnabled(false);
  auto& look = object.Add<KeepInView>();
  // BuildPatrolGuard sets this target, so it has to run first.
  look.target = guard.arrestCamRotateTowardsTarget;
  look.SetEnabled(false);
  object.SetActive(false);

  guard.playerCamRoot = registry.PlayerController->playerCamRoot;
  guard.arrestCamera = object.transform;
  guard.arrestCamRB = body;
  guard.arrestCamCollider = head;
  guard.arrestCamLookAt = look;
  guard.rotateTime = 0.6f;
  guard.punchHitDelay = kBatonLands;
  guard.punchShakePower = 14;
  guard.punchShakeDuration = 0.35f;
  // That is 0.1 more than the shake's 0.35; keep it the longer of the two.
  guard.fallDelay = 0.45f;  // After the shake, which would otherwise hold the falling view.
  guard.caughtPanelDelay = 1.6f;
}

}  // namespace quillory
