/*
 * Opens the cards as a modal panel with play frozen, and undoes each of those steps on OK.
 */
#include "prison/boss/FirstTimeCards.h"

#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvas.h"
#include "core/panels/UICanvases.h"
#include "core/registry/ReferenceManager.h"

namespace quillory {

Routine FirstTimeCards::Open() {
  // Counted in real time, so the wait ends even while play is paused.
  if (openDelay > 0) co_await RealSeconds(openDelay);
  isOpen = true;
  Time::SetScale(0);
  Registry().InteractionManager->ResetAndOffRaycast();
  Registry().UICanvases->NewCanvasState(*uiCanvas, true, true, false);
}

void FirstTimeCards::OnOKClicked() {
  // Ignores a second press, and one that comes before the panel has opened.
  if (!std::exchange(isOpen, false)) return;
  UICanvases& canvases = *Registry().UICanvases;
  canvases.VibrateAndSoundBttn(true);
  Time::SetScale(1);
  Registry().InteractionManager->ResetRaycast();
  canvases.NewCanvasState(*uiCanvas, false, true, false);
  object.SetActive(false);
}

}  // namespace quillory
