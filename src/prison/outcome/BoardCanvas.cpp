/*
 * Closes a board's panel and gives play back to the player, then reports the event name that the
 * derived panel passed to the constructor.
 */
#include "prison/outcome/BoardCanvas.h"

#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvas.h"
#include "core/panels/UICanvases.h"
#include "core/registry/ReferenceManager.h"
#include "engine/ui/Button.h"
#include "prison/tutorial/ObjectiveController.h"
#include "services/reporting/Reports.h"

namespace quillory {

void BoardCanvas::OnStart() { closeBtn->onClick.Subscribe(*this, &BoardCanvas::OnCloseClicked); }

bool BoardCanvas::IsOpen() const { return uiCanvas->object.IsActiveSelf(); }

void BoardCanvas::OnCloseClicked() {
  Registry().UICanvases->VibrateAndSoundBttn(true);
  // Together with the lines below, this reverses what `BoardInteractable::OnInteracted` did on
  // opening. The time scale is set to 1 even for a board that did not pause play.
  Registry().UICanvases->OnOffCanvas(*uiCanvas, false, true, false);
  ObjectiveController::SlideBackIn();
  Registry().InteractionManager->ResetRaycast();
  Time::SetScale(1);
  ReportDesignEvent(closedEvent);
}

}  // namespace quillory
