/*
 * Sets the HUD picture's visibility, sprite and colours in one call, and pops it whenever the item
 * is reported as carried, which includes the call at game start.
 */
#include "prison/boss/BossQuestUICanvas.h"

#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "prison/loot/ItemScriptables.h"

namespace quillory {
namespace {

constexpr float kPopSeconds = 0.25f;  ///< Each way.
constexpr float kPopScale = 2;

}  // namespace

void BossQuestUICanvas::CheckAllTheBossItem(bool shown, bool haveItem, const ItemScriptables* item) const {
  bossItemObj->SetActive(shown);
  if (item) bossItemImgInv->sprite = item->itemSprite;
  Transform& picture = bossItemImgInv->transform;
  // A pop cut short would leave the picture at some odd size, so its tweens are ended and the
  // scale is put back to 1.
  Tween::KillAll(picture);
  picture.SetLocalScale(1);
  if (!haveItem) {
    bossItemImgInv->color = inActiveItemColor;
    bossItemBGImg->color = inActiveBGColor;
    return;
  }
  bossItemImgInv->color = activeItemColor;
  bossItemBGImg->color = activeBGColor;
  // The pop goes from 0 to twice the size and back to 1, half a second in all.
  picture.SetLocalScale(0);
  Sequence(*this)
      .Append(Tween::Scale(*this, picture, kPopScale, kPopSeconds).Eased(Ease::OutSine))
      .Append(Tween::Scale(*this, picture, 1, kPopSeconds).Eased(Ease::InSine));
}

}  // namespace quillory
