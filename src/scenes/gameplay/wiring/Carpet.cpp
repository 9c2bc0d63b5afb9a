#include "scenes/gameplay/wiring/Carpet.h"

#include "art/furniture/Carpet.h"
#include "art/furniture/RollingCarpet.h"
#include "art/ui/Icons.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "prison/carpet/CarpetInteractable.h"
#include "prison/carpet/CarpetPurchasable.h"
#include "scenes/gameplay/rooms/PlayerCell.h"
#include "scenes/gameplay/wiring/Interaction.h"
#include "scenes/gameplay/wiring/Player.h"

namespace quillory {
namespace {

const CarpetInfo kFirstCarpet{.animSpeed = 1.25f, .invokeTime = 0.8f};
constexpr float kRollRadius = 0.2f;    ///< Metres; a little thicker than it looks, to be easy to aim at.
constexpr float kDeepestStep = 0.05f;  ///< Metres; the floor would close on the feet of a player who stands lower.

/// A capsule stands along its object's y axis, so the carpet's object lies on its side: its y runs along the roll,
/// and its x is up. Both colliders are only for looking at, and trip nobody.
void AddLookColliders(CarpetInteractable& carpet) {
  carpet.colliderClosed = carpet.object.Add<BoxCollider>(Vec3(0.04f, kCarpetSize.x, kCarpetSize.y));
  carpet.colliderOpened =
      carpet.object.Add<CapsuleCollider>(kRollRadius, kCarpetSize.x + kRollRadius, Vec3(0.15f, 0, kCarpetSize.y / 2));
  carpet.colliderClosed->SetTrigger(true);
  carpet.colliderOpened->SetTrigger(true);
}

Animator& AddRug(SceneObject& carpet) {
  const MaterialPtr weave = CarpetWeave();
  SceneObject& rug = Place(carpet, "Rug", Carpet(weave));
  rug.transform.SetRotation({});
  rug.Add<RollingCarpet>(weave);
  return rug.Add<Animator>(RollingCarpet::Graph());
}

}  // namespace

void BuildCarpet(SceneObject& cell, ReferenceManager& registry) {
  SceneObject& object = cell.AddChild("Carpet", Flat(kTunnelMouth.Center()), Euler(0, 0, 90));
  Animator& animator = AddRug(object);
  auto& carpet = AddInteractionPoint<CarpetInteractable>(object, Icons::Carpet());
  AddLookColliders(carpet);

  SceneObject& ground = object.AddChild("CarpetGround");
  ground.transform.SetPose(kTunnelMouth.Center(), {});
  carpet.carpetGroundCollider = ground.Add<BoxCollider>(kTunnelMouth.Size());
  carpet.carpetAnimator = animator;
  carpet.carpetOpenAnimName = RollingCarpet::kRollUp;
  carpet.carpetCloseAnimName = RollingCarpet::kRollOut;
  carpet.inDigBaseHeight = kPlayerCenterHeight - kDeepestStep;

  CarpetPurchasable::currentCarpetInfo = kFirstCarpet;
  carpet.SetValue();
  registry.CarpetInteractable = carpet;
}

}  // namespace quillory
