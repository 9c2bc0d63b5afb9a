/*
 * Builds the panel for haggling with the guard: the price on top, the slider between its two
 * limits, then the cash cost and the sell button. It only lays out the controls and stores them in
 * the NegotiateCanvas on the panel's own object. Limits, price and cost all start at 0 and no
 * handler is bound here.
 */
#include "scenes/gameplay/panels/NegotiatePanel.h"

#include "art/ui/Icons.h"
#include "art/ui/Panel.h"
#include "prison/table/NegotiateCanvas.h"
#include "scenes/PanelWiring.h"

namespace quillory {
namespace {

constexpr float kEndWidth = 84;  ///< Of the figures at the slider's ends: room for three digits.

// Both ends get the same fixed width, so the slider does not shift when a limit grows from 9 to
// 100.
Label& AddEnd(SceneObject& row) {
  Label& end = AddHeading(row, "0", 34);
  end.rect.Sized({kEndWidth, 48});
  return end;
}

}  // namespace

NegotiateCanvas& BuildNegotiatePanel(SceneObject& parent) {
  const Panel panel = AddPanel(parent, "NegotiatePanel", "Sell to the Guard", 700);
  auto& negotiate = panel.canvas.object.Add<NegotiateCanvas>();
  AddText(panel.window, "Ask for more and the guard wants cash for it. His own offer costs nothing.", 28);

  SceneObject& price = AddRow(panel.window, {kFit, kFit}, 12);
  AddPicture(price, Icons::Tissue(), 88);
  negotiate.currentValueTxt = AddHeading(price, "0", 68);

  SceneObject& range = AddRow(panel.window, {kFit, kFit});
  // The row keeps the order of adding, so the slider must come between the two ends. Together they
  // take 84 + 400 + 84 = 568 of the window's 700.
  negotiate.minValueTxt = AddEnd(range);
  negotiate.negotiateSlider = AddSlider(range, 400);
  negotiate.maxValueTxt = AddEnd(range);

  SceneObject& cost = AddRow(panel.window, {kFit, kFit}, 12);
  AddHeading(cost, "Cash cost", 34);
  negotiate.currentCostTxt = AddHeading(cost, "<sprite=1> 0", 40);
  negotiate.greenColor = Theme::kGreen;
  negotiate.redColor = Theme::kRed;

  Button& sell = AddButton(AddRow(panel.window), Icons::Tissue(), "Sell").button;
  sell.object.name = "Sell";
  negotiate.sellButton = sell;
  negotiate.uiCanvas = MakeUICanvas(panel);
  return negotiate;
}

}  // namespace quillory
