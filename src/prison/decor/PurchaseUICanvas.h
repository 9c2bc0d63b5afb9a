#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace quillory {

class Button;
class Image;
class Label;
class PurchaseAble;
class UICanvas;

/// The panel that offers what the player looks at, over the HUD, which stays.
class PurchaseUICanvas : public Component {
 public:
  Link<UICanvas> uiCanvas;
  Link<Button> purchaseBtn;
  Link<Label> purchaseAble_Name_Txt;
  Link<Label> purchaseAble_Info_Txt;
  Link<Label> purchaseAble_Info_Amount_Txt;
  Ref<Label> purchaseAble_Price_Txt;  ///< On the button, beside a picture of the money.
  Ref<Image> purchaseAble_Img;

  void UpdatePurchaseAbleInfo(const PurchaseAble& purchasable) const;
  bool IsShown() const;
  /// Fills the panel and opens it unless it is open; from then on its button does `purchase` alone. An empty
  /// `picture` leaves the last one.
  void Offer(const PurchaseAble& purchasable, const Object& owner, std::function<void()> purchase,
             const Sprite& picture = {});
  /// Hides it at once.
  void Withdraw() const;
};

}  // namespace quillory
