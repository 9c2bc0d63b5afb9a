/*
 * Builds the question asked before a piece of decor is sold back, with the gain on one card and
 * the cost on the other. The component sits on an outer object and only the panel's canvas below
 * it is hidden, so the component's own object stays active. The canvas is also stored in
 * `canvases`.
 */
#include "scenes/gameplay/panels/SellFurniturePanel.h"

#include "art/ui/Icons.h"
#include "art/ui/Panel.h"
#include "core/panels/UICanvases.h"
#include "engine/text/Label.h"
#include "prison/decor/SellFurnitureCanvas.h"
#include "scenes/PanelWiring.h"

namespace quillory {

SellFurnitureCanvas& BuildSellFurniturePanel(UICanvases& canvases) {
  auto& sell = canvases.object.AddChild("SellFurniturePanel").Add<SellFurnitureCanvas>();
  const Panel panel = AddPanel(sell.object, "Panel", "Sell Furniture", 620, Role::Danger);
  sell.sellPanelCloseBttn = AddCloseButton(panel);
  AddText(panel.window, "Sell this piece back? You get its price, and the guard comes round sooner.", 28);

  SceneObject& amounts = AddRow(panel.window, {kFill, kFit}, 24);
  // Both cards start without text; only their labels are kept, for the amounts to be written in.
  sell.sellPricePlusText = AddCard(amounts, Icons::Cash(), "", Role::Reward, {200, 150}).label;
  sell.sellPriceMinusText = AddCard(amounts, Icons::GuardCap(), "", Role::Danger, {200, 150}).label;

  Button& confirm = AddButton(AddRow(panel.window), Icons::Tick(), "Sell", Role::Confirm).button;
  confirm.object.name = "ConfirmSale";
  sell.sellFurniturePanelBttn = confirm;
  // Two levels are kept: the window itself, and the whole canvas around it, which is the one
  // hidden below.
  sell.sellFurniturePanel = panel.window;
  sell.sellFurnitureBG = panel.canvas.object;
  panel.canvas.object.SetActive(false);
  canvases.sellFurnitureCanvas = sell;
  return sell;
}

}  // namespace quillory
