/*
 * Keeps one objective current, by the index stored in PrefsManager::currentObjective. Game events
 * reach OnProgression, which drops those of another kind and judges the rest by count, level,
 * depth or the event alone. OnObjectiveComplete moves the index first, because CheckObjectives and
 * TutorialManager's AddTut both read it. ShowCompletion then shows the tick, slides the panel out
 * and brings it back with the new text.
 */
#include "prison/tutorial/ObjectiveController.h"

#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "core/state/GameConstants.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/platform/NumberFormat.h"
#include "engine/text/Label.h"
#include "prison/tutorial/TutorialClass.h"
#include "prison/tutorial/TutorialManager.h"
#include "prison/warehouse/WarehouseManager.h"
#include "services/reporting/AnalyticsManager.h"

namespace quillory {
namespace {

constexpr int kInitialCheckDelay = 2000;  ///< Milliseconds.

/// Counted objectives: each event adds one, up to the target.
bool IsCounted(Objectives kind) { return kind == Objectives::Items || kind == Objectives::Table; }
/// Objectives that ask for a level, which each event reports.
bool IsLevelled(Objectives kind) {
  return kind == Objectives::Tool || kind == Objectives::Backpack || kind == Objectives::Agility ||
         kind == Objectives::MaxEnergy;
}

std::optional<int> CurrentLevel(Objectives kind) {
  switch (kind) {
    case Objectives::Tool:
      return PrefsManager::currentTool.Get();
    case Objectives::Backpack:
      return PrefsManager::currentBackpackUpgrade.Get();
    case Objectives::Agility:
      return PrefsManager::agility.Get();
    case Objectives::MaxEnergy:
      return PrefsManager::currentEnergyUpgrade.Get();
    default:
      return {};
  }
}

}  // namespace

void ObjectiveController::OnStart() {
  refMan = Registry();
  tutManager = refMan->TutorialManager;
  EventManager::OnProgressionTracking.Subscribe(*this, &ObjectiveController::OnProgression);
  CheckObjectives();
  CheckObjectiveUI();
}

bool ObjectiveController::IsChainFinished() const {
  return PrefsManager::currentObjective >= static_cast<int>(newObjectiveType.size());
}

void ObjectiveController::CheckObjectives() {
  const int index = PrefsManager::currentObjective;
  // Past the end the pointer keeps the last entry, so OnProgression and CheckObjectiveUI test
  // IsChainFinished as well as the pointer.
  if (index < 0 || IsChainFinished()) return;
  // Points into the vector, so newObjectiveType must not grow or shrink while an objective is
  // current.
  currentActiveObjective = &newObjectiveType[index];
  currentActiveObjective->OnObjectiveStart.Raise();
}

std::string ObjectiveController::ObjectiveText() const {
  if (!currentActiveObjective) return {};
  const NewObjectiveType& objective = *currentActiveObjective;
  const Objectives kind = objective.theObjectives;
  if (!IsCounted(kind) && kind != Objectives::Height) return objective.objectiveStr;
  // With a target of 5 and two items stored, this puts "2 / 5" under the title; a height gets an
  // "m" behind it.
  std::string text = objective.objectiveStr + " : \n" + std::to_string(PrefsManager::objectiveItem.Get()) + " / " +
                     NumberFormat::Shortest(objective.target);
  if (kind == Objectives::Height) text += "m";
  return text;
}

void ObjectiveController::CheckObjectiveUI() {
  if (IsChainFinished() || !currentActiveObjective) return;
  RefreshPanel();
  if (currentActiveObjective->theObjectives != Objectives::Height) PlayClip(slideInAnimName);
}

void ObjectiveController::RefreshPanel() {
  // Ends a ShowCompletion still waiting, so that a count for the new objective replaces the tick
  // at once.
  StopAllRoutines();
  tick->SetActive(false);
  ObjectivePanel->SetActive(true);
  GameConstants::isObjectiveActive = true;
  objectiveTxt->SetText(ObjectiveText());
}

void ObjectiveController::OnProgression(Objectives kind, std::optional<int> value) {
  if (IsChainFinished() || !currentActiveObjective || kind != currentActiveObjective->theObjectives) return;
  const float target = currentActiveObjective->target;
  if (IsCounted(kind)) {
    PrefsManager::objectiveItem += 1;
    RefreshPanel();
    // Tested after the refresh, so with a target of 5 the panel reads 5 / 5 before the tick
    // appears.
    if (target <= static_cast<float>(PrefsManager::objectiveItem.Get())) OnObjectiveComplete();
  } else if (IsLevelled(kind)) {
    // An event without a level is ignored, and one that overshoots counts: level 4 completes a
    // target of 3.
    if (value && static_cast<float>(*value) >= target) OnObjectiveComplete();
  } else if (kind == Objectives::Height) {
    // Without a measurement there is nothing to show or to compare.
    if (!value) return;
    // The depth is measured every frame. Shown again each time, the panel would cut short the tick of the objective
    // just done and come back from under every panel that hides it: a new depth changes only its text.
    if (PrefsManager::objectiveItem != *value) {
      PrefsManager::objectiveItem = *value;
      objectiveTxt->SetText(ObjectiveText());
    }
    // Outside the test for a new depth, because a stored depth equal to the measured one must
    // still be able to complete the objective.
    if (static_cast<float>(*value) >= target) OnObjectiveComplete();
  } else {
    OnObjectiveComplete();
  }
}

void ObjectiveController::OnObjectiveComplete() {
  if (PrefsManager::tutorialCompleted == 0 && tutManager) {
    if (const Ref<TutorialClass> step = tutManager->currentTutorialClass) {
      if (AnalyticsManager::Instance) AnalyticsManager::Instance->Send_Tutorial_Complete(step->tutName);
      // Sent before the index moves: objective 0 reports step 2, since id 1 is used for the start
      // of the whole tutorial.
      tutManager->SendAttribution_TutorialComplete(PrefsManager::currentObjective + 2, step->tutAttributionEventName);
    }
  }
  PrefsManager::currentObjective += 1;
  // Otherwise the next counted objective would begin with this one's count.
  PrefsManager::objectiveItem = 0;
  CheckObjectives();
  if (tutManager) tutManager->AddTut();
  StopAllRoutines();
  StartRoutine(ShowCompletion());
}

Routine ObjectiveController::ShowCompletion() {
  tick->SetActive(true);
  refMan->SoundManager->PlayTutorialComplete();
  co_await RealSeconds(tickTime);
  PlayClip(slideOutAnimName);
  co_await RealSeconds(slideOutTime);
  if (currentActiveObjective) StartTask(DoCheckInitial(currentActiveObjective->theObjectives));
  // Has to come last: RefreshPanel stops all routines of this component, this one included.
  CheckObjectiveUI();
}

Task ObjectiveController::DoCheckInitial(Objectives kind) {
  if (IsChainFinished()) co_return;
  co_await Milliseconds(kInitialCheckDelay);
  // Two seconds on, an ordinary event may have completed the objective, so its kind is compared
  // again.
  if (IsChainFinished() || !currentActiveObjective || currentActiveObjective->theObjectives != kind) co_return;
  // Kinds without a level give nothing here; for the others this makes up for an upgrade bought
  // before the objective became current.
  if (const std::optional<int> level = CurrentLevel(kind)) OnProgression(kind, level);
}

void ObjectiveController::ActivateAndSlideInIfWasActive() {
  // HideObjectivePanel leaves the flag set and CloseObjectivePanel clears it, so a closed panel
  // stays away while a hidden one slides back in.
  if (!GameConstants::isObjectiveActive) {
    ObjectivePanel->SetActive(false);
    return;
  }
  ObjectivePanel->SetActive(true);
  PlayClip(slideInAnimName);
}

void ObjectiveController::CloseObjectivePanel() {
  ObjectivePanel->SetActive(false);
  GameConstants::isObjectiveActive = false;
}

void ObjectiveController::EnableTreasureBox() const { Registry().WarehouseManager->ActivateTreasureBox(true); }

void ObjectiveController::HideObjectivePanel() {
  if (const Ref<ObjectiveController> chain = Registry().ObjectiveController) chain->ObjectivePanel->SetActive(false);
}

void ObjectiveController::SlideBackIn() {
  if (const Ref<ObjectiveController> chain = Registry().ObjectiveController) chain->ActivateAndSlideInIfWasActive();
}

void ObjectiveController::PlayClip(const std::string& name) const { objPanelAnimation->Play(name); }

}  // namespace quillory
