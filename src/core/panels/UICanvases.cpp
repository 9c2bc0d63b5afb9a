/*
 * Opens and closes panels, and hides the HUD behind those that ask for it. Opening first completes
 * the closing pops on record, so that their endings come before the new panel is shown. Closing a
 * panel that pops puts its ending off until the pop is over. The other public methods switch
 * groups of canvases, lock the money bar, give button feedback and show the boss item.
 */
#include "core/panels/UICanvases.h"

#include "core/hints/HintCanvas.h"
#include "core/interaction/GameplayCanvas.h"
#include "core/interaction/InteractionManager.h"
#include "core/panels/Pop.h"
#include "core/panels/UICanvas.h"
#include "core/panels/Vibrate.h"
#include "core/player/FPCCanvas.h"
#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "prison/tutorial/ObjectiveController.h"

namespace quillory {
namespace {

constexpr Color kMissingItemTint{0.5f, 0.5f, 0.5f, 1};

void SetHearsTouches(const UICanvas& panel, bool hears) {
  if (auto* canvas = panel.object.Find<Canvas>()) canvas->hearsTouches = hears;
}

}  // namespace

void UICanvases::OnOffCanvas(UICanvas& canvas, bool state, bool isTurnOffPersistentCanvases, bool isStoreCanvas) {
  if (state) {
    Open(canvas, isTurnOffPersistentCanvases, isStoreCanvas);
  } else {
    Close(canvas, isTurnOffPersistentCanvases, isStoreCanvas);
  }
}

void UICanvases::Open(UICanvas& panel, bool hidesHud, bool keepsMoney) {
  // Left to run, a closing pop would later hide this very panel, or bring the HUD back under it.
  for (const Closing& closing : std::exchange(closings, {})) closing.pop.Complete();

  // Must follow the completed closings, whose ending may show the HUD again; in the other order it
  // would reappear under the new panel.
  if (hidesHud) ShowHud(false, keepsMoney);
  if (panel.scalingPanel) Pop::In(*this, panel.scalingPanel->transform).Unscaled();
  panel.object.SetActive(true);
  hintCanvas->HideHint();
}

void UICanvases::Close(UICanvas& panel, bool hidesHud, bool keepsMoney) {
  // A panel stays active until its pop ends, so the second test is what catches a repeated close.
  if (!panel.object.IsActiveSelf() || IsClosing(panel)) return;

  const auto finish = [this, &panel, hidesHud, keepsMoney] {
    panel.object.SetActive(false);
    // Undoes the switch made before the pop, so that the panel answers touches when it is next
    // opened.
    SetHearsTouches(panel, true);
    if (hidesHud) ShowHud(true, keepsMoney);
  };
  if (!panel.scalingPanel) return finish();

  SetHearsTouches(panel, false);  // A second press would buy or grant twice.
  closings.push_back({panel, Pop::Out(panel, panel.scalingPanel->transform).Unscaled().Then(finish)});
}

bool UICanvases::IsClosing(const UICanvas& panel) const {
  // Records stay in the list until the next opening, so a finished pop has to be told from a
  // running one.
  return std::ranges::any_of(closings,
                             [&](const Closing& each) { return each.panel == &panel && each.pop.IsRunning(); });
}

void UICanvases::ShowHud(bool shown, bool keepsMoney) const {
  gameplayCanvas->settingsBttn->interactable = shown;
  gameplayCanvas->object.SetActive(shown);
  fpcCanvas->object.SetActive(shown);
  indCanvas->SetEnabled(shown);
  objCanvas->SetEnabled(shown);
  guardCanvas->SetEnabled(shown);
  if (!keepsMoney) topBarCanvas->SetActive(shown);
}

void UICanvases::SetCanvases(bool state, const std::vector<Ref<Canvas>>& popUpCanvases) const {
  if (!state) Registry().InteractionManager->ResetAndOffRaycast();
  for (const auto& canvas : canvasesToTurnOffOn) canvas->SetEnabled(state);
  // Comes after the loop above, so a pop-up that is also in canvasesToTurnOffOn still shows when
  // the state is false.
  for (const auto& canvas : popUpCanvases) canvas->SetEnabled(true);
  if (!state) return;
  Registry().InteractionManager->ResetRaycast();
  ObjectiveController::SlideBackIn();
}

void UICanvases::SetEconomyCanvases(bool interactable) const {
  for (const auto& canvas : economyCanvases) canvas->hearsTouches = interactable;
}

void UICanvases::VibrateAndSoundBttn(bool playTapSound) const {
  Vibrate(Impact::Light);
  if (playTapSound) Registry().SoundManager->PlayBttnTapSound();
}

void UICanvases::CheckAllTheBossItem(bool activate, bool haveItem, const Sprite& itemSprite) const {
  bossItemObj->SetActive(activate);
  if (itemSprite) bossItemImgInv->sprite = itemSprite;
  bossItemImgInv->color = haveItem ? kWhite : kMissingItemTint;
  // A missing item keeps its grey tint and stays still. An owned one grows from nothing to twice
  // its size and settles at 1, in half a second.
  if (!haveItem) return;

  Transform& icon = bossItemImgInv->transform;
  icon.SetLocalScale(0);
  Sequence(*this)
      .Append(Tween::Scale(*this, icon, 2, 0.25f).Eased(Ease::OutSine))
      .Append(Tween::Scale(*this, icon, 1, 0.25f).Eased(Ease::InSine));
}

}  // namespace quillory
