#pragma once

#include <string>
#include <vector>

#include "core/state/SkinType.h"
#include "engine/scene/Component.h"

namespace quillory {

class CommodePurchaseable;
class Interactable;
class OutlineState;

/// One level of the commode's look: the object that shows it and its outline.
struct SkinDetails {
  std::string name;
  Ref<SceneObject> mainCommode;
  Ref<OutlineState> mainCommodeOutline;
};

/// A commode with one object per level: the cell's own, or the display of the next one.
struct InteractableDetails {
  Ref<Interactable> thisInteractable;
  Ref<CommodePurchaseable> commodePurchase;  ///< The display's price record.
  std::vector<SkinDetails> allCommodeDetails;
};

/// The commode's skins: the cell's commode shows the level bought, and its display offers the next one.
class SkinsManager : public Component {
 public:
  static constexpr int kFirstPrice = 50;  ///< Cash for the first skin after the one a game begins with.
  static constexpr int kPriceStep = 25;   ///< Cash more for each skin after it.

  InteractableDetails mainCommodeInter;
  InteractableDetails warehouseCommodeInter;
  SkinDetails mainCommodeDetails;  ///< The levels shown now.
  SkinDetails warehouseCommodeDetails;

  /// Shows the levels of `type` as bought. Only the commode has levels here; the carpet keeps its own.
  void ShowInteractable(SkinType type);
  /// Whether a next level is left to buy.
  bool CheckSkinLength(SkinType type) const;

 private:
  void OnStart() override;
};

}  // namespace quillory
