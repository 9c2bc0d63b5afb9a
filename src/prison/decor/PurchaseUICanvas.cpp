/*
 * Presents one offer at a time on a shared panel: a new offer replaces the button's callback and
 * the texts even while the panel is open, so going from one item to the next needs no withdrawal
 * in between.
 */
#include "prison/decor/PurchaseUICanvas.h"

#include <fmt/format.h>

#include "core/panels/UICanvas.h"
#include "core/panels/UICanvases.h"
#include "core/registry/ReferenceManager.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "prison/trade/PurchaseAble.h"

namespace quillory {

void PurchaseUICanvas::UpdatePurchaseAbleInfo(const PurchaseAble& purchasable) const {
  purchaseAble_Name_Txt->SetText(purchasable.name);
  purchaseAble_Info_Txt->SetText(purchasable.info);
  purchaseAble_Info_Amount_Txt->SetText(purchasable.infoAmount);
  if (purchaseAble_Price_Txt) purchaseAble_Price_Txt->SetText(fmt::format("{}", purchasable.price));
}

bool PurchaseUICanvas::IsShown() const { return uiCanvas->object.IsActiveSelf(); }

void PurchaseUICanvas::Offer(const PurchaseAble& purchasable, const Object& owner, std::function<void()> purchase,
                             const Sprite& picture) {
  // Callbacks of earlier offers would otherwise stay subscribed, and one press would buy those
  // items too.
  purchaseBtn->onClick.Clear();
  purchaseBtn->onClick.Subscribe(owner, std::move(purchase));
  UpdatePurchaseAbleInfo(purchasable);
  if (picture && purchaseAble_Img) purchaseAble_Img->sprite = picture;
  // An open panel has just been refilled above, so its canvas state is requested only when it is
  // hidden.
  if (!IsShown()) Registry().UICanvases->NewCanvasState(*uiCanvas, true, false, false);
}

void PurchaseUICanvas::Withdraw() const {
  if (IsShown()) uiCanvas->object.SetActive(false);
}

}  // namespace quillory
