#pragma once

#include "core/interaction/Interactable.h"
#include "engine/effects/Variation.h"
#include "engine/scene/Template.h"
#include "engine/tween/Ease.h"

namespace quillory {

class Animated;
class GameplayCanvas;
class PurchaseUICanvas;
class ReferenceManager;
class UseablesPurchasable;

/// A machine in the lunch hall that sells one consumable through the purchase panel, once the hall is open: a can
/// drops into its tray and flies out to the player.
class VendingMachineInteractable : public Interactable {
 public:
  Link<UseablesPurchasable> purchaseAble;
  Link<SceneObject> canObj;     ///< The can in the tray, shown while one is dispensed.
  Link<Transform> itemLerpPos;  ///< Where the dispensed can flies to.
  Template canCopy;             ///< The can that flies, without the tray's animation.
  Ease SpawnEase = Ease::OutQuad;
  float itemJumpPower = 0.2f;  ///< Metres above the straight way.
  float itemRotTime = 0.2f;    ///< Seconds.
  float itemJumpDuration = 5;  ///< Seconds.
  Vec3 Pos{0};                 ///< The end of the last can's flight.
  Quat Rot;
  Sprite picture;  ///< Of the product, for the panel.

  void OnRaycastHit() override;
  void OnRaycastExit() override;
  /// The panel's button.
  void OnPurchaseClicked();

 private:
  void OnStart() override;
  Routine Dispense();
  void FlyCanOut();

  Ref<ReferenceManager> refMan;
  Ref<GameplayCanvas> gameplayCanvas;
  Ref<PurchaseUICanvas> purchaseUICanvas;
  Ref<Animated> canAnim;
  RoutineSlot routine;
  RandomStream turns = NewEffectStream();  ///< The can's spin is for show, and leaves the game's numbers alone.
};

}  // namespace quillory
