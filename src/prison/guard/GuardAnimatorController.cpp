/*
 * Keeps the guard's visible baton in step with his animation. Each setter swaps the baton and then
 * drives the graph: idle, walk and run set a lasting state number, while giving and arresting fire
 * one-time triggers.
 */
#include "prison/guard/GuardAnimatorController.h"

#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "prison/guard/GuardController.h"

namespace quillory {
namespace {

// The order matters: the values 0, 1 and 2 go to the graph as they are.
enum MainState { kIdle, kWalk, kRun };

}  // namespace

void GuardAnimatorController::SetAnimatorTo_Idle() const {
  ShowOnly(guardController->batonIdle, "Idle");
  npcAnimator->SetInt("MainState", kIdle);
}

void GuardAnimatorController::SetAnimatorTo_Walk() const {
  ShowOnly(guardController->batonWalk, "Walk");
  npcAnimator->SetInt("MainState", kWalk);
}

void GuardAnimatorController::SetAnimatorTo_Run() const {
  // The same baton as for the arrest, so nothing swaps in his hand between the run and the strike.
  ShowOnly(guardController->batonArrest, "Run");
  npcAnimator->SetInt("MainState", kRun);
}

void GuardAnimatorController::SetAnimatorTo_GiveStart() const {
  ShowOnly(guardController->batonIdleGive, "GiveStart");
  npcAnimator->SetTrigger("Give");
}

void GuardAnimatorController::SetAnimatorTo_GiveEnd() const {
  ShowOnly(guardController->batonIdle, "GiveEnd");
  npcAnimator->SetTrigger("GiveEnd");
}

void GuardAnimatorController::SetAnimatorTo_Arrest() const {
  ShowOnly(guardController->batonArrest, "Arrest");
  npcAnimator->SetTrigger("Arrest");
}

void GuardAnimatorController::ShowOnly(const Ref<SceneObject>& baton, std::string_view state) const {
  const GuardController& guard = *guardController;
  // The wanted baton is one of these four, so it has to be switched on after the loop.
  for (const auto* each : {&guard.batonWalk, &guard.batonArrest, &guard.batonIdle, &guard.batonIdleGive}) {
    (*each)->SetActive(false);
  }
  baton->SetActive(true);
  if (guard.isDebug) Log::Error("Animator : {} ", state);
}

}  // namespace quillory
