/*
 * Connects the merchant panel's buttons to `MerchantManager` and closes the panel. Buying and
 * filling in the texts are left to the manager.
 */
#include "prison/merchant/MerchantUICanvas.h"

#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvas.h"
#include "core/panels/UICanvases.h"
#include "core/registry/ReferenceManager.h"
#include "engine/ui/Button.h"
#include "prison/merchant/MerchantManager.h"
#include "prison/tutorial/ObjectiveController.h"

namespace quillory {

void MerchantUICanvas::OnStart() {
  buyBtn->onClick.Subscribe(*this, [this] { BuyExpansion(); });
  closeBtn->onClick.Subscribe(*this, [this] { OnCloseClicked(); });
}

bool MerchantUICanvas::IsShown() const { return uiCanvas->object.IsActiveSelf(); }

void MerchantUICanvas::Init() const {
  // Both buttons return to the buying state first, because the manager changes them only when no
  // larger size is left.
  buyBtn->object.SetActive(true);
  maxedOutBtn->SetActive(false);
  merchantManager->Init();
}

void MerchantUICanvas::BuyExpansion() const { merchantManager->BuyExpansion(); }

void MerchantUICanvas::OnCloseClicked() const {
  UICanvases& canvases = *Registry().UICanvases;
  canvases.VibrateAndSoundBttn(true);
  // Closing reverses the steps of `MerchantInteractable::OnInteracted`: the canvas, the objective
  // panel, the ray and the time scale. Leaving out the last would keep play frozen.
  canvases.NewCanvasState(*uiCanvas, false, true, false);
  ObjectiveController::SlideBackIn();
  Registry().InteractionManager->ResetRaycast();
  Time::SetScale(1);
}

}  // namespace quillory
