#pragma once

#include "engine/scene/Component.h"

namespace quillory {

class Button;
class Image;
class Label;
class MerchantManager;
class UICanvas;

/// The merchant's panel: the cell's level, and the next size with its price and respect. Play stops while it is open.
class MerchantUICanvas : public Component {
 public:
  Link<MerchantManager> merchantManager;
  Link<UICanvas> uiCanvas;
  Link<Button> buyBtn;
  Link<Button> closeBtn;
  Link<SceneObject> maxedOutBtn;  ///< Shown instead of the buy button once the cell is as big as it gets.
  Link<Label> currentCellLevel;
  Link<Label> priceText;
  Link<Label> respectAmountText;
  Link<Image> expImage;

  bool IsShown() const;
  void Init() const;
  void BuyExpansion() const;
  void OnCloseClicked() const;

 private:
  void OnStart() override;
};

}  // namespace quillory
