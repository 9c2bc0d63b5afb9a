/*
 * Passes the guard's standing or walking to the animator as a number, and logs it when the guard's
 * debug flag is on.
 */
#include "prison/lunch/LunchGuardAnimatorController.h"

#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "prison/lunch/LunchGuardController.h"

namespace quillory {
namespace {

// The order matters: it gives the values 0 and 1.
enum MainState { kIdle, kWalk };

}  // namespace

void LunchGuardAnimatorController::SetAnimatorTo_Idle() const {
  npcAnimator->SetInt("MainState", kIdle);
  if (lunchGuardController->isDebug) Log::Error("Animator : Idle ");
}

void LunchGuardAnimatorController::SetAnimatorTo_Walk() const {
  npcAnimator->SetInt("MainState", kWalk);
  if (lunchGuardController->isDebug) Log::Error("Animator : Walk ");
}

}  // namespace quillory
