/*
 * Switches a tutorial step's highlight objects together, and fills one step with the data of
 * another from the manager's list.
 */
#include "prison/tutorial/TutorialClass.h"

#include "core/interaction/Interactable.h"
#include "prison/tutorial/TutorialManager.h"

namespace quillory {

void TutorialClass::SetHighlights(bool shown) const {
  for (const Ref<SceneObject>& highlight : {indicationArrow, highlightedMesh, uiArrow, uihighlighter}) {
    if (highlight) highlight->SetActive(shown);
  }
}

void TutorialClass::GetData(int index) {
  // tutManager must be set by now, and an index outside the list makes at() throw. The copy below
  // leaves tutManager itself as it was.
  const TutorialClass& step = *tutManager->allTutorials.at(index);
  if (&step == this) return;
  startDelay = step.startDelay;
  tutName = step.tutName;
  tutAttributionEventName = step.tutAttributionEventName;
  interactable = step.interactable;
  lookAtTarget = step.lookAtTarget;
  indicationArrow = step.indicationArrow;
  highlightedMesh = step.highlightedMesh;
  uiArrow = step.uiArrow;
  uihighlighter = step.uihighlighter;
  TutObject = step.TutObject;
  onTutActivate = step.onTutActivate;
}

}  // namespace quillory
