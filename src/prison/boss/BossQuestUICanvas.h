#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace quillory {

class Image;
struct ItemScriptables;

/// The HUD's reminder of what the boss wants: grey until it is carried, green once it is.
class BossQuestUICanvas : public Component {
 public:
  Link<SceneObject> bossItemObj;
  Link<Image> bossItemBGImg;
  Link<Image> bossItemImgInv;
  Color inActiveBGColor = kWhite;
  Color activeBGColor{0, 1, 0, 1};
  Color inActiveItemColor{0.5f, 0.5f, 0.5f, 1};
  Color activeItemColor = kWhite;

  /// Without an item the picture stays as it is. Once the item is carried, its picture pops.
  void CheckAllTheBossItem(bool shown, bool haveItem, const ItemScriptables* item) const;
};

}  // namespace quillory
