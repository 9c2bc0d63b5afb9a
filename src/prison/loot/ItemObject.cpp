#include "prison/loot/ItemObject.h"

#include "core/registry/ReferenceManager.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/terrain/Terrain.h"
#include "prison/loot/ItemManager.h"

namespace quillory {
namespace {

constexpr float kMass = 10;
constexpr float kGroundRayLength = 5;
constexpr float kDeepestHole = 1.5f;
/// Metres from the wall to the middle of an item that sticks in it, so that a flat one shows however it is turned.
constexpr float kStickOut = 0.04f;
/// The earth holds an item whose middle is nearer than this; one that is as far inside has slipped through.
constexpr float kGrip = 0.1f;

}  // namespace

ItemSaveData ItemObject::Record() const {
  return {itemScriptables->itemCollectionData.thisIndex, myKey, transform.Position(), transform.Rotation()};
}

void ItemObject::OnStart() {
  meshRenderer = object.FindInChildren<MeshRenderer>();
  rigid->SetKinematic(true);
  rigid->SetMass(kMass);
  CallEvery("CheckIfThisObjIsColliding", 0.1f, 0.5f, [this] { CheckIfThisObjIsColliding(); });
}

Routine ItemObject::Sink(Vec3 direction) {
  co_await NextFrame();
  const std::optional<Hit> wall = Physics::CastRay({transform.Position(), direction}, kDeepestHole, layerMask);
  if (wall) transform.SetPosition(wall->point + wall->normal * kStickOut);
}

void ItemObject::CheckIfThisObjIsColliding() {
  if (!rigid) return;
  if (!rigid->IsKinematic()) return KeepOutOfEarth();
  if (DistanceToEarth() < kGrip || !meshRenderer->IsVisible() || !CheckGround()) return;
  lastPlaceInTheOpen = transform.Position();
  rigid->SetKinematic(false);
}

bool ItemObject::CheckGround() const {
  const std::optional<Hit> ground = Physics::CastRay({transform.Position(), kDown}, kGroundRayLength, layerMask);
  return !ground || ground->distance > Registry().ItemManager->baseGroundCheckValue;
}

float ItemObject::DistanceToEarth() const { return Registry().ItemManager->earth->DistanceAt(transform.Position()); }

/// Only the earth's surface is solid, so whatever is pushed through it would fall for ever.
void ItemObject::KeepOutOfEarth() {
  const float distance = DistanceToEarth();
  if (distance > 0) lastPlaceInTheOpen = transform.Position();
  if (distance > -kGrip) return;
  rigid->SetVelocity(kZero);
  transform.SetPosition(lastPlaceInTheOpen);
}

}  // namespace quillory
