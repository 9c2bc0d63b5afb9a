/*
 * Builds the merchant's panel from top to bottom: the present cell level, the offer with its
 * respect, then the price or the notice that no size is left. The MerchantUICanvas sits on the
 * panel's own canvas object and gets the manager before its labels and buttons. The figures
 * written here are only starting values, and the clicks are not bound here.
 */
#include "scenes/gameplay/panels/MerchantPanel.h"

#include "art/ui/Icons.h"
#include "art/ui/Panel.h"
#include "prison/merchant/MerchantManager.h"
#include "prison/merchant/MerchantUICanvas.h"
#include "scenes/PanelWiring.h"

namespace quillory {

MerchantUICanvas& BuildMerchantPanel(SceneObject& parent, MerchantManager& manager) {
  const Panel panel = AddPanel(parent, "MerchantPanel", "Cell Expansion", 760);
  auto& merchant = panel.canvas.object.Add<MerchantUICanvas>();
  merchant.merchantManager = manager;

  SceneObject& level = AddRow(panel.window, {kFit, kFit}, 12);
  AddHeading(level, "Cell level", 34);
  merchant.currentCellLevel = AddHeading(level, "1", 44);
  merchant.currentCellLevel->color = Theme::kGold;

  SceneObject& offer = AddRow(panel.window, {kFit, kFit}, 24);
  const Caption next = AddCard(offer, Icons::CellPlan(2), "Cell plan", Role::Reward, {180, 200});
  // Kept so that the plan on the card can change with the level on offer.
  merchant.expImage = next.picture;
  SceneObject& words = AddColumn(offer, {400, kFit}, 14);
  AddText(words, "A longer cell: more room for decor, and respect that takes a part off the inmates' upgrades.", 24);
  SceneObject& respect = AddRow(words, {kFit, kFit}, 12);
  AddPicture(respect, Icons::Shield(), 56);
  AddHeading(respect, "Respect", 34);
  merchant.respectAmountText = AddHeading(respect, "0%", 44);
  merchant.respectAmountText->color = Theme::Lit(Theme::kGreen, 0.2f);

  SceneObject& deal = AddRow(panel.window, {kFit, kFit});
  const TextButton buy = AddButton(deal, Icons::Cash(), "$ 0", Role::Confirm, {230, 84});
  buy.button.object.name = "Buy";
  // The price stays on one line however many digits it has.
  buy.label.style.wraps = false;
  merchant.buyBtn = buy.button;
  merchant.priceText = buy.label;
  SceneObject& maxed = AddRow(deal, {kFit, kFit}, 10);
  maxed.name = "MaxedOut";
  AddPicture(maxed, Icons::GoldStar(), 56);
  AddHeading(maxed, "Max Expansions Reached.", 32).color = Theme::kGold;
  // The notice shares a row with the buy button and starts inactive, so a fresh panel shows the
  // price alone.
  maxed.SetActive(false);
  merchant.maxedOutBtn = maxed;

  Button& close = AddCloseButton(panel);
  merchant.closeBtn = close;
  merchant.uiCanvas = MakeUICanvas(panel);
  return merchant;
}

}  // namespace quillory
