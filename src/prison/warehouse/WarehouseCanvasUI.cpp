#include "prison/warehouse/WarehouseCanvasUI.h"

#include "core/panels/UICanvas.h"
#include "core/panels/UICanvases.h"
#include "core/registry/ReferenceManager.h"
#include "prison/tutorial/ObjectiveController.h"
#include "prison/warehouse/WarehouseManager.h"

namespace quillory {
namespace {

constexpr float kCardsDelay = 0.65f;  ///< Seconds; the panel has popped away by then.

}  // namespace

void WarehouseCanvasUI::HideUI() {
  UICanvases& canvases = *Registry().UICanvases;
  canvases.VibrateAndSoundBttn(true);
  Time::SetScale(1);
  ObjectiveController::SlideBackIn();
  canvases.SetCanvases(true, popUpCanvas);
  canvases.NewCanvasState(*uiCanvas, false, true, false);
  Registry().WarehouseManager->ManageCutsceneCam(false);
  CallAfter("ActivateDecorateTutorialCards", kCardsDelay, [this] { ActivateDecorateTutorialCards(); });
}

// The cards belong to the decorating tutorial, which comes with the cell's decor; until then there are none to show.
void WarehouseCanvasUI::ActivateDecorateTutorialCards() const {
  if (const Ref<SceneObject>& cards = Registry().WarehouseManager->decorateTutCards) cards->SetActive(true);
}

}  // namespace quillory
