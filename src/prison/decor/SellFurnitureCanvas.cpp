/*
 * Runs the panel on which a held piece is sold. Showing it binds the confirm button to placement
 * and fills in the amounts, then opens it; closing goes through the same state method. Both
 * directions share one tween and the global time scale, which is 0 from opening until the closing
 * animation has ended.
 */
#include "prison/decor/SellFurnitureCanvas.h"

#include <fmt/format.h>

#include "core/panels/UICanvases.h"
#include "core/registry/ReferenceManager.h"
#include "engine/text/Label.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "prison/decor/Decor.h"
#include "prison/decor/PlacementManager.h"
#include "prison/tutorial/ObjectiveController.h"

namespace quillory {

void SellFurnitureCanvas::OnStart() {
  if (sellPanelCloseBttn) sellPanelCloseBttn->onClick.Subscribe(*this, &SellFurnitureCanvas::CloseSellingPanel);
}

void SellFurnitureCanvas::CloseSellingPanel() {
  Registry().UICanvases->VibrateAndSoundBttn(true);
  SellingPanelState(false);
}

void SellFurnitureCanvas::ShowSellingPanel(const Decor& piece) {
  if (sellFurniturePanelBttn) {
    // The panel serves one piece after another, and a subscription kept from the last showing
    // would make one press sell twice.
    sellFurniturePanelBttn->onClick.Clear();
    if (const Ref<PlacementManager>& placement = Registry().PlacementManager) {
      sellFurniturePanelBttn->onClick.Subscribe(*placement, &PlacementManager::OnSold);
    }
  }
  sellingPrice = piece.decorPrice;
  sellingPriceMinus = static_cast<float>(piece.guardTimerAddValue);
  if (sellPricePlusText) sellPricePlusText->SetText(fmt::format("+{}", sellingPrice));
  if (sellPriceMinusText) sellPriceMinusText->SetText(fmt::format("-{}s", sellingPriceMinus));
  SellingPanelState(true);
}

void SellFurnitureCanvas::SellingPanelState(bool state) {
  // Stops a pop still under way, so that quick opening and closing do not both drive the panel's
  // scale.
  pop.Kill();
  if (state) {
    if (sellFurnitureBG) sellFurnitureBG->SetActive(true);
    Time::SetScale(0);
    // Like every panel that stops the game, it has the objective make way while it is open.
    ObjectiveController::HideObjectivePanel();
    if (!sellFurniturePanel) return;
    Transform& panel = sellFurniturePanel->transform;
    panel.SetLocalScale(Vec3(0));
    // Game time stands still by now, so the steps run unscaled. The panel grows from 0 to 1.2 in
    // 0.35 s and settles at 1 in another 0.1 s.
    pop = Tween::Scale(*this, panel, kPeakScale, kGrowSeconds).Unscaled().Then([this, &panel] {
      pop = Tween::Scale(*this, panel, 1, kSettleSeconds).Unscaled();
    });
    return;
  }
  const auto closed = [this] {
    if (sellFurnitureBG) sellFurnitureBG->SetActive(false);
    Time::SetScale(1);
    ObjectiveController::SlideBackIn();
  };
  // With no panel there is no animation to wait for, so the game resumes at once.
  if (!sellFurniturePanel) {
    closed();
    return;
  }
  Transform& panel = sellFurniturePanel->transform;
  // The opening in reverse: up to 1.2 in 0.1 s, then down to 0 in 0.35 s. The game resumes after
  // both, 0.45 s in all.
  pop = Tween::Scale(*this, panel, kPeakScale, kSettleSeconds).Unscaled().Then([this, &panel, closed] {
    pop = Tween::Scale(*this, panel, 0, kGrowSeconds).Unscaled().Then(closed);
  });
}

}  // namespace quillory
