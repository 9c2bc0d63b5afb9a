// The lunch guard's first-time steps: the lunch cards, the boss's cards and the guide line to the hall. Each flag is
// written before its step shows, so that a step is never shown twice, even to a player who quits in the middle of it.
#include "core/hints/HintCanvas.h"
#include "core/panels/UICanvas.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "engine/ui/Button.h"
#include "prison/boss/BossManager.h"
#include "prison/guard/PlayerBoundsChecker.h"
#include "prison/lunch/DirectiveLineManager.h"
#include "prison/lunch/LunchGuardController.h"
#include "prison/lunch/LunchManager.h"
#include "prison/tutorial/ObjectiveController.h"

namespace quillory {
namespace {

constexpr float kBeforeTheLine = 0.25f;  ///< Seconds.

void Bind(Button& button, LunchGuardController& guard, void (LunchGuardController::*handler)()) {
  button.onClick.Unsubscribe(guard);
  button.onClick.Subscribe(guard, handler);
}

}  // namespace

void LunchGuardController::ShowLunchCards() {
  PrefsManager::isLunchCardsShown = 1;
  Bind(*lunchManager->lunchCardsOKBtn, *this, &LunchGuardController::OnLunchCardsOK);
  // A modal panel: the HUD gives way to it, so that nothing else opens and starts time again underneath.
  uiCanvases->NewCanvasState(*lunchManager->lunchCardsPanel, true, true, false);
  ObjectiveController::HideObjectivePanel();
  Time::SetScale(0);
}

void LunchGuardController::OnLunchCardsOK() {
  uiCanvases->VibrateAndSoundBttn(true);
  Time::SetScale(1);
  uiCanvases->NewCanvasState(*lunchManager->lunchCardsPanel, false, true, false);
  ObjectiveController::SlideBackIn();
  ShowMeetTheBossCards();
}

void LunchGuardController::ShowMeetTheBossCards() {
  PrefsManager::isMeetTheBossCardsShown = 1;
  Bind(*lunchManager->meetTheBossCardsOKBtn, *this, &LunchGuardController::OnMeetTheBossCardsOK);
  Registry().BossManager->getBossTutorial->SetActive(true);
  Time::SetScale(0);
}

// The boss's cards close themselves, and their own OK gives the tap's sound and buzz.
void LunchGuardController::OnMeetTheBossCardsOK() {
  Time::SetScale(1);
  SayAReachLine();
  ShowLunchDirectiveLine();
}

void LunchGuardController::ShowLunchDirectiveLine() {
  PrefsManager::isLunchDirLineShown = 1;
  // A player who has already found his way out needs no line.
  const PlayerBoundsChecker& bounds = *Registry().PlayerBoundsChecker;
  if (!bounds.isPlayerInCell() && !bounds.isPlayerInCellFront() && !bounds.isPlayerInWarehouse()) return;
  afterCards.Restart(*this, AfterCards());
}

Routine LunchGuardController::AfterCards() {
  co_await Seconds(kBeforeTheLine);
  uiCanvases->hintCanvas->ShowTopHint("Leave your cell to get the lunch!", false, true);
  Registry().DirectiveLineManager->ActivateDirectiveLine(*lunchManager->directiveLineTarget);
}

}  // namespace quillory
