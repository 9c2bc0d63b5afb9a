/*
 * Drives the guided steps by the same stored index that the objective chain advances. OnStart
 * picks the completion, a step or the start panel, or does nothing once the tutorial is completed.
 * LaunchTutorial locks the listed points; after the step's delay DoThisWithDelay frees one and
 * turns the camera there, and LookBack returns the view. ObjectiveController calls AddTut once the
 * index has moved, which leads to the next step or, through TutorialComplete and WaitForComplete,
 * to the reward that ClaimRewards pays.
 */
#include "prison/tutorial/TutorialManager.h"

#include <cmath>

#include "core/interaction/GameplayCanvas.h"
#include "core/interaction/Interactable.h"
#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvases.h"
#include "core/player/FPCCanvas.h"
#include "core/player/PlayerController.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/state/GameConstants.h"
#include "engine/platform/NumberFormat.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "prison/clock/DayManager.h"
#include "prison/guard/GuardManager.h"
#include "prison/speech/PopPanel.h"
#include "prison/tutorial/TutorialClass.h"
#include "services/ads/AdBreaksController.h"
#include "services/ads/AdsManager.h"
#include "services/reporting/AnalyticsManager.h"
#include "services/reporting/AttributionReporter.h"
#include "services/reporting/Reports.h"
#include "services/rewards/RewardedManager.h"

namespace quillory {
namespace {

constexpr std::string_view kAllStartKey = "TutAllStart";
constexpr std::string_view kAllCompleteKey = "TutAllComplete";
constexpr int kAllStartStep = 1;
constexpr int kAllCompleteStep = 15;
constexpr int kRewardCurrency = 20;
constexpr int kRewardCash = 10;

}  // namespace

void TutorialManager::OnStart() {
  refMan = Registry();
  gameplayCanvas = refMan->UICanvases->gameplayCanvas;
  cnTutCam->SetEnabled(false);
  // A start past the last step reports the completion without launching a step: it counts from here.
  tutorialStartTime = Time::Date();
  if (PrefsManager::tutorialCompleted == 1) {
    GameConstants::isTutorial = false;
    return;
  }
  // The steps are done but the reward is unclaimed: ClaimRewards is what stores tutorialCompleted,
  // so the panel is offered again.
  if (IsPastTheSteps()) {
    TutorialComplete();
    return;
  }
  GameConstants::isTutorial = true;
  if (PrefsManager::isFirstTime != 0) {
    LaunchTutorial();
    return;
  }
  tutorialStartPanel->SetActive(true);
  tutStartPopPanel->Pop_In();
}

bool TutorialManager::IsPastTheSteps() const {
  // Steps and objectives share one index: with three steps, objective 2 is the last step and 3 is
  // past them.
  return PrefsManager::currentObjective >= static_cast<int>(allTutorials.size());
}

void TutorialManager::LaunchTutorial() {
  // A stored index below the first step names no step either.
  if (IsPastTheSteps() || PrefsManager::currentObjective < 0) return;
  GameConstants::tutAdLimit = true;
  // The points stay locked during the start delay; DoThisWithDelay then frees the one this step
  // needs.
  SetAllInteractables(false);
  currentTutorialClass = allTutorials.at(PrefsManager::currentObjective);
  // A launch still waiting would read the new currentTutorialClass and show that step too early.
  CancelCall("DoThisWithDelay");
  CallAfter("DoThisWithDelay", currentTutorialClass->startDelay, [this] { DoThisWithDelay(); });
  if (letter) letter->SetActive(false);
  if (PrefsManager::tutorialCompleted != 0) return;
  tutorialStartTime = Time::Date();
  if (AnalyticsManager::Instance) AnalyticsManager::Instance->Send_Tutorial_Start(currentTutorialClass->tutName);
  // The stored key keeps this to one report, however many steps are launched.
  if (PrefsManager::GetTutorial(kAllStartKey) == 0) {
    SendAttribution_TutorialComplete(kAllStartStep, "AllStart");
    PrefsManager::SetTutorial(kAllStartKey, 1);
  }
}

void TutorialManager::DoThisWithDelay() {
  const TutorialClass& step = *currentTutorialClass;
  if (step.interactable) step.interactable->canInteract = true;
  step.SetHighlights(true);
  gameplayCanvas->ResetActionBttn();
  CamLookAtInteractable();
  step.onTutActivate.Raise();
  if (step.TutObject) step.TutObject->SetActive(true);
}

void TutorialManager::CamLookAtInteractable() {
  const TutorialClass& step = *currentTutorialClass;
  cnMainCam->SetEnabled(false);
  cnTutCam->SetEnabled(true);
  gpCanvas->SetEnabled(false);
  ShowJoystick(false);
  const Vec3 from = cnMainCam->transform.Position();
  // Starts from the player's own viewpoint, so the camera turns without travelling.
  cnTutCam->transform.SetPosition(from);
  if (step.lookAtTarget) cnTutCam->transform.SetRotation(LookRotation(step.lookAtTarget->Position() - from));
  if (step.TutObject) step.TutObject->SetActive(true);
  // An older call would cut this look short: if it began 0.4 s after the last one, a 1 s look
  // would end after 0.6 s.
  CancelCall("LookBack");
  CallAfter("LookBack", initialDelay, [this] { LookBack(); });
}

void TutorialManager::LookBack() {
  cnMainCam->SetEnabled(true);
  cnTutCam->SetEnabled(false);
  gpCanvas->SetEnabled(true);
  ShowJoystick(true);
  if (const Ref<Transform> target = currentTutorialClass ? currentTutorialClass->lookAtTarget : Ref<Transform>()) {
    // Gives the player's view the direction that the tutorial camera showed, so that it does not
    // swing back.
    lookRotation = EulerAngles(LookRotation(target->Position() - cnMainCam->transform.Position()));
  }
  refMan->PlayerController->SetXRot(lookRotation);
  refMan->InteractionManager->ResetRaycast();
}

void TutorialManager::ShowJoystick(bool shown) const {
  refMan->UICanvases->fpcCanvas->joystick->object.SetActive(shown);
}

void TutorialManager::AddTut() {
  // The index has moved already, but currentTutorialClass is still the finished step until
  // LaunchTutorial replaces it.
  if (currentTutorialClass) {
    currentTutorialClass->SetHighlights(false);
    if (currentTutorialClass->TutObject) currentTutorialClass->TutObject->SetActive(false);
  }
  if (IsPastTheSteps()) {
    TutorialComplete();
  } else {
    LaunchTutorial();
  }
}

void TutorialManager::TutorialComplete() {
  // Another objective finished within endDelay starts the wait again instead of queuing a second
  // completion.
  CancelCall("WaitForComplete");
  CallAfter("WaitForComplete", endDelay, [this] { WaitForComplete(); });
}

void TutorialManager::WaitForComplete() {
  // Only the tutorial's own lock is undone: a later objective must not unlock a point that its own rules have locked
  // since, such as the cell door while the guard is on his way or at lunch.
  const bool wasLocked = GameConstants::isTutorial;
  GameConstants::isTutorial = false;
  if (PrefsManager::tutorialCompleted == 0) {
    tutorialCompletePanel->SetActive(true);
    tutCompletePopPanel->Pop_In();
    // The key is stored even if the reward stays unclaimed, so a restart shows the panel without a
    // second report.
    if (PrefsManager::GetTutorial(kAllCompleteKey) == 0) {
      SendAttribution_TutorialComplete(kAllCompleteStep, "AllComplete");
      PrefsManager::SetTutorial(kAllCompleteKey, 1);
    }
  }
  if (wasLocked) SetAllInteractables(true);
  SetEnabled(false);
}

void TutorialManager::ClaimRewards() {
  refMan->UICanvases->VibrateAndSoundBttn(true);
  // A second tap while the panel pops out pays nothing more.
  if (PrefsManager::tutorialCompleted == 1) return;
  tutCompletePopPanel->Pop_Out();
  // Stored before the payout, since this value is what turns a second tap away above.
  PrefsManager::tutorialCompleted = 1;
  PrefsManager::currency += kRewardCurrency;
  PrefsManager::playerCash += kRewardCash;
  GuardManager& guard = *refMan->GuardManager;
  guard.ResetGuardDataTo_ShortRound();
  guard.InitializeGuard(true);
  // Undoes the limit that LaunchTutorial set; the letter it hid comes back further down.
  GameConstants::tutAdLimit = false;
  if (AdsManager::Instance) {
    AdsManager::Instance->TriggerAdBreakAds();
    AdsManager::Instance->adBreaksController->ShowDirectAd_ResetTimer();
    AdsManager::Instance->ShowBanner();
  }
  if (const Ref<RewardedManager>& pickups = refMan->RewardedManager) pickups->Activate3DRewards();
  if (letter) letter->SetActive(true);
  ReportEarn(kRewardCash, Money::Cash, "TutorialCompleteReward");
  ReportEarn(kRewardCurrency, Money::Currency, "TutorialCompleteReward");
}

void TutorialManager::SetAllInteractables(bool state) const {
  for (const Ref<Interactable>& point : allInteractables) {
    if (point) point->canInteract = state;
  }
}

void TutorialManager::CloseStartPanel() const {
  refMan->UICanvases->VibrateAndSoundBttn(true);
  tutStartPopPanel->Pop_Out();
}

void TutorialManager::SendAttribution_TutorialComplete(int stepId, const std::string& stepName) {
  const double now = Time::Date();
  // Rounded up to whole seconds: 12.2 s is reported as 13. The invariant culture keeps the text
  // independent of the device's locale.
  const std::string playTime = NumberFormat::Shortest(std::ceil(now - tutorialStartTime), Culture::Invariant);
  // Without a registry, or a clock in it, the day part comes from the stored time of day.
  const Ref<DayManager> clock = refMan ? refMan->DayManager : Ref<DayManager>();
  currentHour = clock ? clock->GetCurrentDayPart() : DayPartAt(PrefsManager::timeOfDay);
  AttributionReporter::Report_Tutorial_Completed(stepId, stepName, PrefsManager::currentDay, currentHour, playTime);
  // The next report measures from here, unless LaunchTutorial starts the clock again first.
  tutorialStartTime = now;
}

}  // namespace quillory
