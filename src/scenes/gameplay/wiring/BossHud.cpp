/*
 * Adds the boss's two pieces to the HUD: a plate with the picture of the wanted item, and a burst
 * of flying cash. Both start hidden and are handed to the objects that use them, the plate to its
 * own component and the canvases, the burst to the boss's interaction point.
 */
#include "scenes/gameplay/wiring/BossHud.h"

#include "art/ui/Icons.h"
#include "art/ui/Skins.h"
#include "engine/effects/ScreenParticles.h"
#include "engine/ui/Canvas.h"
#include "prison/boss/BossInteractable.h"
#include "prison/boss/BossQuestUICanvas.h"
#include "scenes/gameplay/hud/HudLayout.h"

namespace quillory {

using namespace HudLayout;

BossQuestUICanvas& BuildBossQuestIcon(UICanvases& canvases) {
  SceneObject& status = canvases.indCanvas->object;
  Image& plate = AddSkin(status, "BossItem", Skins::Card(), {});
  kBossItem.Put(plate.rect);
  Image& picture = AddPicture(plate.object, Icons::GoldStar(), 0);
  picture.rect.Stretch(8);

  // Sits on the status object rather than on the plate, so hiding the plate does not switch this
  // component off.
  auto& icon = status.Add<BossQuestUICanvas>();
  icon.bossItemObj = plate.object;
  icon.bossItemBGImg = plate;
  icon.bossItemImgInv = picture;
  icon.activeBGColor = Theme::kGreen;
  icon.inActiveItemColor = {0.45f, 0.45f, 0.45f, 0.9f};
  plate.object.SetActive(false);

  canvases.bossItemObj = plate.object;
  canvases.bossItemImgInv = picture;
  canvases.bossQuestUICanvas = icon;
  return icon;
}

void BuildCashBurst(UICanvases& canvases, BossInteractable& boss) {
  // One above the top bar's order, so that the notes are drawn over it; deaf to touches, so that
  // they block no button beneath.
  auto& canvas = canvases.object.AddChild("CashBurst").Add<Canvas>(kTopBarOrder + 1);
  canvas.hearsTouches = false;
  auto& burst = canvas.object.AddChild("Cash").Add<ScreenParticles>(Icons::Cash());
  burst.rect.At(Anchor::kCenter, {0, -60}, {40, 40});
  burst.object.SetActive(false);
  boss.cashAddAnim = burst.object;
  boss.cashParticleImage = burst;
  boss.cashAddAmount = 18;
}

}  // namespace quillory
