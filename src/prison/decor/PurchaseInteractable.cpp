/*
 * Ties a piece on show to the shared purchase panel: a raycast hit offers it, the end of the hit
 * withdraws it, and the panel's button comes back here through the callback handed over with the
 * offer.
 */
#include "prison/decor/PurchaseInteractable.h"

#include <fmt/format.h>

#include "core/panels/UICanvases.h"
#include "core/registry/ReferenceManager.h"
#include "engine/text/Label.h"
#include "prison/decor/PurchaseUICanvas.h"
#include "prison/trade/PurchaseAble.h"

namespace quillory {

void PurchaseInteractable::OnStart() {
  gameplayCanvas = Registry().GameplayCanvas;
  purchaseUICanvas = Registry().UICanvases->purchaseUICanvas;
  UpdatePrice();
}

void PurchaseInteractable::OnRaycastHit() {
  Interactable::OnRaycastHit();
  purchaseUICanvas->Offer(
      *purchaseAble, *this, [this] { OnPurchaseClicked(); }, picture);
}

void PurchaseInteractable::OnRaycastExit() {
  Interactable::OnRaycastExit();
  purchaseUICanvas->Withdraw();
}

void PurchaseInteractable::UpdatePrice() const {
  if (priceTextMesh) priceTextMesh->SetText(fmt::format("{}", purchaseAble->price));
}

void PurchaseInteractable::OnPurchaseClicked() const {
  // The result is not looked at, so the price refresh and the button feedback follow a refused
  // purchase as well.
  purchaseAble->OnPurchased();
  UpdatePrice();
  Registry().UICanvases->VibrateAndSoundBttn(true);
}

}  // namespace quillory
