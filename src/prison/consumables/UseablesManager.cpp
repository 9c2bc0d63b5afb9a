/*
 * Spends, adds and throws consumables. The counts live in the preferences by kind, while the table
 * here gives each kind's maximum and what it throws. A change of count is followed by the UI
 * event, from which the buttons redraw. Thrown things and blast effects are removed by timed calls
 * set up here.
 */
#include "prison/consumables/UseablesManager.h"

#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"

namespace quillory {
namespace {

float AnyWholeAngle() { return static_cast<float>(Random().Range(-180, 181)); }

}  // namespace

void UseablesManager::OnStart() {
  EventManager::OnDynamiteExplosion.Subscribe(*this, &UseablesManager::SpawnParticles);
  for (Useable& useable : allUseables) {
    const UseablesType type = useable.thisUseable;
    // Before the amount is read back below, so that the entry starts full too.
    if (InfiniteThrowables) PrefsManager::SetCurrentUseableAmount(type, useable.totalAmount);
    PrefsManager::SetMaxUseableAmount(type, useable.totalAmount);
    useable.currentAmount = PrefsManager::GetCurrentUseableAmount(type);
    PrefsManager::SetCurrentUseableAmount(type, useable.currentAmount);
  }
  EventManager::DoOnUpdateUI();  // The buttons may have shown the last start's maximum.
}

void UseablesManager::UseIt(int index) {
  // A copy: changes to it do not reach the table. An index outside the table throws
  // std::out_of_range.
  currentUseable = allUseables.at(index);
  const UseablesType type = currentUseable.thisUseable;
  const int carried = PrefsManager::GetCurrentUseableAmount(type);
  // With none left, nothing is thrown and no sound is made.
  if (carried <= 0) return;

  if (currentUseable.objectToSpawn) Throw(currentUseable.objectToSpawn);
  if (type == UseablesType::EnergyCan) {
    EventManager::GainEnergy(kCanEnergy);
    Registry().SoundManager->PlaySodaCanSound();
  } else {
    Registry().SoundManager->PlayItemPlaceSound();
  }
  if (!InfiniteThrowables) PrefsManager::SetCurrentUseableAmount(type, carried - 1);
  EventManager::DoOnUpdateUI();
}

void UseablesManager::Throw(const Template& thing) {
  // Drawn one by one because C++ leaves the order in which arguments are evaluated open, and the
  // angles could otherwise swap places.
  const float pitch = AnyWholeAngle();
  const float yaw = AnyWholeAngle();
  const float roll = AnyWholeAngle();
  SceneObject& thrown = thing.Instantiate(thePos->Position(), Euler(pitch, yaw, roll), mainParent.Get());
  obj = thrown;
  rigid = thrown.Find<RigidBody>();
  if (rigid) {
    rigid->AddImpulse(thePos->Forward() * forceAmount);
    rigid->AddTorqueImpulse(kOne * forceAmount);
    // Shortens the spin and keeps its axis: with a limit of 7, a spin of 14 about one axis becomes
    // 7 about the same one.
    if (const Vec3 spin = rigid->AngularVelocity(); Length(spin) > maxSpin) {
      rigid->SetAngularVelocity(Normalized(spin) * maxSpin);
    }
  }
  const Ref<SceneObject> throwaway = thrown;
  // Dynamite and glow sticks destroy themselves, often before this runs, so the reference is
  // tested first.
  CallAfter("DestroyThrown", kThrownLifetime, [throwaway] {
    if (throwaway) throwaway->Destroy();
  });
}

void UseablesManager::AddIt(int index) {
  // The maximum is for the caller to check, as UseablesPurchasable does.
  const UseablesType type = allUseables.at(index).thisUseable;
  PrefsManager::SetCurrentUseableAmount(type, PrefsManager::GetCurrentUseableAmount(type) + 1);
  EventManager::DoOnUpdateUI();
}

void UseablesManager::SpawnParticles(Vec3 position, float /*size*/) {
  if (!explosionParticles) return;
  SceneObject& blast = explosionParticles.Instantiate(position, {}, mainParent.Get());
  const Ref<SceneObject> effect = blast;
  CallAfter("DestroyBlast", particleDestroyTime, [effect] {
    if (effect) effect->Destroy();
  });
}

}  // namespace quillory
