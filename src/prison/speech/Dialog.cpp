/*
 * Fills and pops an ordinary character's three bubbles, which come and go independently of each
 * other. Each show sets its text before the pop in. The remark can also hide itself through a
 * delayed call, known by one name so that a later remark or a reset can cancel it.
 */
#include "prison/speech/Dialog.h"

#include "core/prefs/PrefsManager.h"
#include "engine/text/Label.h"
#include "prison/speech/DualDigit.h"
#include "prison/speech/PopPanel.h"
#include "prison/trade/PurchaseAble.h"

namespace quillory {
namespace {

constexpr std::string_view kHideCall = "HidePrimaryDialog";

std::string PriceText(const PurchaseAble& offer) {
  std::string fullPrice = ToDualDigit(static_cast<int>(offer.price));
  // Without respect the full price stands alone. With it, a price of 20 discounted to 15 shows 20
  // struck through in red, then 15.
  if (PrefsManager::prisonRespect <= 0) return fullPrice;
  return "<color=#FF0000><s>" + fullPrice + "</s></color> " + ToDualDigit(offer.discountedPrice);
}

}  // namespace

void Dialog::ResetDialog() {
  CancelAllCalls();
  primaryBubble->mainPanel->SetActive(false);
  sellBubble->mainPanel->SetActive(false);
  itemBubble->mainPanel->SetActive(false);
}

void Dialog::ShowPrimaryDialog(const std::string& text) const {
  primaryInstTMP->SetText(text);
  primaryBubble->Pop_In();
}

void Dialog::ShowHidePrimaryDialog(const std::string& text, bool hide, float stayTime) {
  // A hide still pending from the last remark would cut this one short: set for 3 seconds and
  // followed by a new text after 2, it would strike 1 second later.
  CancelCall(kHideCall);
  ShowPrimaryDialog(text);
  if (hide) CallAfter(kHideCall, stayTime, [this] { HidePrimaryDialog(); });
}

void Dialog::HidePrimaryDialog() const { primaryBubble->Pop_Out(); }

void Dialog::ShowSellDialog(int value) const {
  sellValueTMP->SetText(ToDualDigit(value));
  sellBubble->Pop_In();
}

void Dialog::HideSellDialog() const { sellBubble->Pop_Out(); }

void Dialog::ShowItemDescDialog(const PurchaseAble& offer) const {
  itemTitleTMP->SetText(offer.name);
  itemDescTMP->SetText(offer.info);
  itemPriceTMP->SetText(PriceText(offer));
  itemBubble->Pop_In();
}

void Dialog::HideItemDescDialog() const { itemBubble->Pop_Out(); }

}  // namespace quillory
