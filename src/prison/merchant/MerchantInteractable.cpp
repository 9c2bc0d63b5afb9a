/*
 * Opens the merchant's panel on a tap and shows his speech bubble while he is looked at. Opening
 * turns the ray off and stops time; `MerchantUICanvas::OnCloseClicked` undoes both. Once the
 * largest size is reached, the bubble stays away and a tap gives only a hint.
 */
#include "prison/merchant/MerchantInteractable.h"

#include "core/hints/HintCanvas.h"
#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvas.h"
#include "core/panels/UICanvases.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "prison/merchant/MerchantManager.h"
#include "prison/merchant/MerchantUICanvas.h"
#include "prison/speech/Dialog.h"
#include "prison/tutorial/ObjectiveController.h"

namespace quillory {
namespace {

constexpr const char* kGreeting = "PlayMerchantGreetings";
constexpr float kGreetingDelay = 0.1f;  ///< Game seconds, so it waits for the panel to close.

}  // namespace

void MerchantInteractable::OnLookAt() {
  if (!Registry().MerchantManager->IsMaxedOut()) merchantDialog->ShowPrimaryDialog(dialogStr);
}

void MerchantInteractable::OnLookAway() {
  Registry().UICanvases->hintCanvas->HideTopHint();
  merchantDialog->ResetDialog();
}

void MerchantInteractable::OnInteracted() {
  if (Registry().MerchantManager->IsMaxedOut()) return EventManager::ShowTopHint(maxReachedStr, false, true);
  UICanvases& canvases = *Registry().UICanvases;
  Registry().InteractionManager->ResetAndOffRaycast();
  Time::SetScale(0);
  MerchantUICanvas& panel = *canvases.merchantUICanvas;
  if (panel.IsShown()) return;
  // The panel is filled before it is shown, so it opens with the current size and price.
  panel.Init();
  canvases.NewCanvasState(*panel.uiCanvas, true, true, false);
  merchantDialog->ResetDialog();
  ObjectiveController::HideObjectivePanel();
  canvases.VibrateAndSoundBttn(true);
  // A greeting still pending from an earlier visit is dropped, so reopening the panel quickly does
  // not leave two queued.
  CancelAllCalls();
  CallAfter(kGreeting, kGreetingDelay, [] { Registry().SoundManager->PlayMerchantGreetings(); });
}

}  // namespace quillory
