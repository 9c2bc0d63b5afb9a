#pragma once

#include <vector>

#include "core/registry/SceneSingleton.h"
#include "engine/tween/Tween.h"

namespace quillory {

class BossQuestUICanvas;
class Button;
class Canvas;
class CaughtUICanvas;
class ContinuousButtonHandler;
class DayUICanvas;
class EscapedUICanvas;
class FPCCanvas;
class GameplayCanvas;
class GuardTimerUICanvas;
class HintCanvas;
class Image;
class Label;
class LetterUICanvas;
class LunchTimerUICanvas;
class MerchantUICanvas;
class NegotiateCanvas;
class OutOfEnergyCanvas;
class PurchaseUICanvas;
class SellFurnitureCanvas;
class SettingsCanvas;
class StatsUICanvas;
class UICanvas;
class UiRect;
class WarehouseCanvasUI;
struct Sprite;

/// Knows every panel and every element of the HUD, and switches between them.
class UICanvases : public SceneSingleton<UICanvases> {
 public:
  // The persistent HUD, which a modal panel hides.
  Link<GameplayCanvas> gameplayCanvas;
  Link<FPCCanvas> fpcCanvas;
  Link<Canvas> indCanvas;
  Link<Canvas> objCanvas;
  Link<Canvas> guardCanvas;
  Link<SceneObject> topBarCanvas;

  std::vector<Ref<Canvas>> canvasesToTurnOffOn;
  std::vector<Ref<Canvas>> economyCanvases;

  // Elements that other components fill and show.
  Link<Image> actionIcon;
  Link<Button> climbBtn;
  Link<ContinuousButtonHandler> climbContineousBtn;
  Link<SceneObject> digDepthPanel;
  Link<Label> heightLevelTMP;
  Link<Label> timeDisplayText;
  Link<Label> dayDisplayText;
  Link<DayUICanvas> dayUICanvas;
  Link<SceneObject> fadeCanvas;
  Link<Image> fadeImage;
  Link<SceneObject> sleepAnimation;
  Link<SceneObject> sleepBtn;
  Link<Button> sleepBttn;
  Link<SceneObject> mainObj;  ///< Carries `indetifierTMP`, the name of the item under the crosshair.
  Link<Label> indetifierTMP;
  Link<Label> backpackStatsIndicator;
  Link<Image> energyFiller;
  Link<UiRect> currencyTarget;  ///< These two are where earned money flies to.
  Link<UiRect> cashTarget;
  Link<SceneObject> bossItemObj;
  Link<Image> bossItemImgInv;
  Ref<SceneObject> alertCanvas;

  // Panels.
  Link<HintCanvas> hintCanvas;
  Link<OutOfEnergyCanvas> outOfEnergyUICanvas;
  Link<SettingsCanvas> settingsCanvas;
  Ref<WarehouseCanvasUI> warehouseCanvasUI;
  Ref<CaughtUICanvas> caughtUICanvas;
  Ref<EscapedUICanvas> escapedUICanvas;
  Ref<GuardTimerUICanvas> guardTimerUICanvas;
  Ref<LetterUICanvas> letterUICanvas;
  Ref<NegotiateCanvas> negotiateUICanvas;
  Ref<StatsUICanvas> statsUICanvas;
  Ref<PurchaseUICanvas> purchaseUICanvas;
  Ref<LunchTimerUICanvas> lunchTimerUICanvas;
  Ref<BossQuestUICanvas> bossQuestUICanvas;
  Ref<MerchantUICanvas> merchantUICanvas;
  Ref<SellFurnitureCanvas> sellFurnitureCanvas;

  /// Opens or closes a panel; pass the same two flags to both. `isTurnOffPersistentCanvases` hides the HUD meanwhile,
  /// except for the money if `isStoreCanvas`. Closing a panel that is hidden or already closing does nothing.
  void NewCanvasState(UICanvas& canvas, bool state, bool isTurnOffPersistentCanvases, bool isStoreCanvas) {
    OnOffCanvas(canvas, state, isTurnOffPersistentCanvases, isStoreCanvas);
  }
  void OnOffCanvas(UICanvas& canvas, bool state, bool isTurnOffPersistentCanvases, bool isStoreCanvas);

  /// Switches the HUD and the interaction ray around a full-screen moment. The pop-ups show either way.
  void SetCanvases(bool state, const std::vector<Ref<Canvas>>& popUpCanvases = {}) const;
  /// While false, the money bar ignores touches.
  void SetEconomyCanvases(bool interactable) const;
  /// The feedback that every button handler begins with.
  void VibrateAndSoundBttn(bool playTapSound) const;
  /// An empty `itemSprite` keeps the picture.
  void CheckAllTheBossItem(bool activate, bool haveItem, const Sprite& itemSprite) const;

 private:
  struct Closing {
    Ref<UICanvas> panel;
    Tween pop;
  };

  void Open(UICanvas& panel, bool hidesHud, bool keepsMoney);
  void Close(UICanvas& panel, bool hidesHud, bool keepsMoney);
  bool IsClosing(const UICanvas& panel) const;
  void ShowHud(bool shown, bool keepsMoney) const;

  std::vector<Closing> closings;  ///< Those begun since a panel last opened.
};

}  // namespace quillory
