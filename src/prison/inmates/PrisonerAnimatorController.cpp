/*
 * Turns requests for a pose into writes to the inmate's animator. Lasting poses go through
 * SetMainState, which sets an int that stays until the next pose; the sale gestures go through
 * Trigger and leave that int as it was. Some poses use both.
 */
#include "prison/inmates/PrisonerAnimatorController.h"

#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "prison/inmates/PrisonerController.h"

namespace quillory {
namespace {

// The order matters: these values are written to "MainState" as they are, so a new state belongs
// at the end.
enum MainState { kIdle, kWalk, kExercise, kSleep, kSitLunch };

}  // namespace

void PrisonerAnimatorController::SetAnimatorTo_Idle() const { SetMainState(kIdle, "Idle"); }

void PrisonerAnimatorController::SetAnimatorTo_Walk() const {
  SetMainState(kWalk, "Walk");
  npcAnimator->SetTrigger("Walk");
}

void PrisonerAnimatorController::SetAnimatorTo_Exercise() const { SetMainState(kExercise, "Exercise"); }

void PrisonerAnimatorController::SetAnimatorTo_Sleep() const { SetMainState(kSleep, "Sleep"); }

void PrisonerAnimatorController::SetAnimatorTo_InstantSleep() const {
  npcAnimator->SetTrigger("Sleep");
  SetMainState(kSleep, "InstantSleep");
}

void PrisonerAnimatorController::SetAnimatorTo_SaleStart() const { Trigger("SaleStart", "SaleStart"); }

void PrisonerAnimatorController::SetAnimatorTo_SaleEnd() const { Trigger("SaleEnd", "SaleEnd"); }

void PrisonerAnimatorController::SetAnimatorTo_SitLunch() const {
  npcAnimator->SetTrigger("SitLunch");
  SetMainState(kSitLunch, "SitLunch");
}

// The name serves the log only: "Sleep" and "InstantSleep" both write 3, and the extra trigger
// tells them apart.
void PrisonerAnimatorController::SetMainState(int state, std::string_view name) const {
  npcAnimator->SetInt("MainState", state);
  if (prisonerController->isDebug) Log::Error("Animator : {} ", name);
}

void PrisonerAnimatorController::Trigger(std::string_view trigger, std::string_view name) const {
  npcAnimator->SetTrigger(trigger);
  if (prisonerController->isDebug) Log::Error("Animator : {} ", name);
}

}  // namespace quillory
