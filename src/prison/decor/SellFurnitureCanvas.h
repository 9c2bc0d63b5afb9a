#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace quillory {

class Button;
class Decor;
class Label;

/// The panel that offers a held piece of decor back for its sell price and the guard minutes it gave. The game stands
/// still while it is open.
class SellFurnitureCanvas : public Component {
 public:
  static constexpr float kPeakScale = 1.2f;
  static constexpr float kGrowSeconds = 0.35f;  ///< Up to the peak on opening, and down from it on closing.
  static constexpr float kSettleSeconds = 0.1f;

  Ref<Button> sellBttn;  ///< These two are on the HUD while a piece is held; placement binds them.
  Ref<Button> cancelBttn;
  Ref<Button> sellFurniturePanelBttn;  ///< Confirms the sale.
  Ref<Button> sellPanelCloseBttn;
  Ref<SceneObject> sellFurniturePanel;
  Ref<SceneObject> sellFurnitureBG;
  Ref<Label> sellPricePlusText;
  Ref<Label> sellPriceMinusText;
  float sellingPrice = 0;
  float sellingPriceMinus = 0;

  void ShowSellingPanel(const Decor& piece);
  void SellingPanelState(bool state);
  void CloseSellingPanel();

 private:
  void OnStart() override;

  Tween pop;
};

}  // namespace quillory
