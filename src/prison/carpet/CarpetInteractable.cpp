/*
 * Switches the carpet between open and closed, keeping colliders, saved state and animation
 * together. A tap passes the checks in OnCarpetInteracted, while game start and an arrest call
 * OpenCarpet or CloseCarpet directly. Both set the state first, then roll, then schedule the
 * sound.
 */
#include "prison/carpet/CarpetInteractable.h"

#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvases.h"
#include "core/player/PlayerController.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "core/state/GameConstants.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "prison/carpet/CarpetPurchasable.h"
#include "prison/guard/GuardManager.h"

namespace quillory {
namespace {

constexpr float kSoundDelay = 0.2f;  ///< Seconds.
constexpr const char* kRollSound = "PlayCarpetRollSound";
constexpr const char* kUnrollSound = "PlayCarpetUnRollSound";

// Read afresh on each use, so a new level's invokeTime counts from the next roll, while its
// animation speed waits for SetValue.
const CarpetInfo& CurrentCarpet() { return CarpetPurchasable::currentCarpetInfo; }

}  // namespace

void CarpetInteractable::OnStart() {
  PrefsManager::isCarpetOpen == 1 ? OpenCarpet() : CloseCarpet();
  // A game begins with the carpet lying as it was left, not rolling there with its sound.
  carpetAnimator->Play(isCarpetClose ? carpetCloseAnimName : carpetOpenAnimName, 1);
  // Only the sound is cancelled. The call that makes the carpet usable again stays pending from
  // the roll.
  CancelCall(isCarpetClose ? kUnrollSound : kRollSound);
}

void CarpetInteractable::OnCarpetInteracted() {
  // Refused before anything else happens, so a try from inside the hole neither counts as progress
  // nor moves the carpet.
  if (Registry().PlayerController->transform.Position().y <= inDigBaseHeight) {
    return EventManager::ShowRegularHint(inDigCantCloseInstStr, false, true);
  }
  EventManager::CheckProgression(Objectives::Carpet);
  DoOnInteracted();
  Registry().UICanvases->VibrateAndSoundBttn(false);
  Registry().InteractionManager->ResetRaycast();
  isCarpetClose ? OpenCarpet() : CloseCarpet();
}

void CarpetInteractable::OpenCarpet() {
  SetOpen(true);
  if (GameConstants::isGuardOnRound) {
    // Cleared before the arrest, so that one round leads to one arrest through the carpet.
    GameConstants::isGuardOnRound = false;
    GameConstants::caughtReason = CaughtReason::CarpetOpen;
    Registry().GuardManager->ArrestPlayer();
  }
  Roll(carpetOpenAnimName);
  // Has to follow Roll, which cancels all pending calls and would take this sound with them.
  CallAfter(kRollSound, kSoundDelay, [] { Registry().SoundManager->PlayCarpetRoll(); });
}

void CarpetInteractable::CloseCarpet() {
  SetOpen(false);
  Roll(carpetCloseAnimName);
  CallAfter(kUnrollSound, kSoundDelay, [] { Registry().SoundManager->PlayCarpetUnRoll(); });
}

void CarpetInteractable::SetValue() const { carpetAnimator->SetFloat("speedMultiplier", CurrentCarpet().animSpeed); }

void CarpetInteractable::SetOpen(bool open) {
  isCarpetClose = !open;
  colliderClosed->SetEnabled(!open);
  colliderOpened->SetEnabled(open);
  // The floor gives way while the carpet is open, which leaves the hole free to enter.
  carpetGroundCollider->SetEnabled(!open);
  PrefsManager::isCarpetOpen = open ? 1 : 0;
  GameConstants::isCarpetOpen = open;
}

void CarpetInteractable::Roll(const std::string& animName) {
  canInteract = false;
  carpetAnimator->Play(animName);
  // If the carpet turns back in mid-roll, the earlier roll's pending call would otherwise make it
  // usable too soon, and its sound could still play.
  CancelAllCalls();
  CallAfter("ResetInteractable", CurrentCarpet().invokeTime, [this] { ResetInteractable(); });
}

// During the tutorial it is for the next step to make the carpet usable again.
void CarpetInteractable::ResetInteractable() {
  if (PrefsManager::tutorialCompleted != 0) canInteract = true;
}

}  // namespace quillory
