#pragma once

#include "core/interaction/Interactable.h"

namespace quillory {

class GameplayCanvas;
class Label;
class PurchaseAble;
class PurchaseUICanvas;

/// A piece on show that is bought through the purchase panel, which is offered for as long as it is looked at.
class PurchaseInteractable : public Interactable {
 public:
  Link<PurchaseAble> purchaseAble;
  Ref<Label> priceTextMesh;  ///< A price tag in the world, if it has one.
  Sprite picture;            ///< For the panel; empty leaves whatever it shows.

  void OnRaycastHit() override;
  void OnRaycastExit() override;
  void UpdatePrice() const;
  /// The panel's button.
  void OnPurchaseClicked() const;

 private:
  void OnStart() override;

  Ref<GameplayCanvas> gameplayCanvas;
  Ref<PurchaseUICanvas> purchaseUICanvas;
};

}  // namespace quillory
