#pragma once

#include <string>
#include <vector>

#include "core/state/SkinType.h"
#include "engine/app/AppWide.h"
#include "engine/render/Material.h"
#include "prison/trade/PurchaseAble.h"

namespace quillory {

class CarpetInteractable;
class MeshRenderer;
class PurchaseInteractable;

/// One level of the cell's carpet.
struct CarpetInfo {
  std::string name;
  int price = 0;         ///< Cash.
  float animSpeed = 1;   ///< The factor on the speed at which it rolls.
  float invokeTime = 0;  ///< Seconds for which it ignores taps once it has begun to roll.
  MaterialPtr rendererMaterial;
};

/// The carpets of the cell and of its display, and the levels that they can have.
struct CarpetSkinDetails {
  Ref<MeshRenderer> cellCarpetRend;
  Ref<MeshRenderer> warehouseCarpetRend;
  std::vector<CarpetInfo> thisCarpetInfo;  ///< By level; the first is the carpet a game begins with.
};

/// The display of the carpet's next level, bought in cash; it hides itself once there is none.
class CarpetPurchasable : public PurchaseAble {
 public:
  /// The level that lies in the cell.
  static inline AppWide<CarpetInfo> currentCarpetInfo;

  SkinType thisSkinType = SkinType::Carpet;
  CarpetSkinDetails carpetSkinDetails;
  Link<CarpetInteractable> carpetInteractable;
  Link<PurchaseInteractable> carpetPurchaseInteractable;

  bool OnPurchased() override;

 private:
  void OnStart() override;
  void CheckThisObj();
  void CheckSkin();
  void UpdatePrice(const CarpetInfo& next);
};

}  // namespace quillory
