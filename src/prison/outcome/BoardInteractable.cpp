/*
 * Runs the shared opening sequence for tapped boards, with derived classes supplying the panel and
 * its contents.
 */
#include "prison/outcome/BoardInteractable.h"

#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvas.h"
#include "core/panels/UICanvases.h"
#include "core/registry/ReferenceManager.h"
#include "prison/tutorial/ObjectiveController.h"

namespace quillory {

void BoardInteractable::OnInteracted() {
  Registry().InteractionManager->ResetAndOffRaycast();
  UICanvas* panel = Panel();
  // A panel already open is left alone, so it is neither refilled nor opened a second time.
  if (!panel || panel->object.IsActiveSelf()) return;
  if (pausesPlay) Time::SetScale(0);
  // Filled while still hidden, so old contents do not show.
  FillPanel();
  Registry().UICanvases->NewCanvasState(*panel, true, true, false);
  ObjectiveController::HideObjectivePanel();
  Registry().UICanvases->VibrateAndSoundBttn(playsTapSound);
}

}  // namespace quillory
