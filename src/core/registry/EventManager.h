#pragma once

#include <optional>
#include <string>

#include "core/state/Objectives.h"
#include "core/state/SkinType.h"
#include "engine/app/AppWide.h"
#include "engine/math/Math.h"
#include "engine/scene/Event.h"

namespace quillory {

class BossDialogue;
class Transform;

/// The signals by which gameplay components reach each other without holding references.
struct EventManager {
  template <class... Args>
  using Signal = AppWide<Event<Args...>>;

  // Digging and dirt.
  static inline Signal<> OnUseTool;
  static inline Signal<Vec3> OnCheckItemSpawn;
  static inline Signal<float> OnToolUpgrade;
  static inline Signal<Transform&> OnDigParticles;
  static inline Signal<> OnTakeDirt;
  static inline Signal<> OnThrowDirt;
  static inline Signal<bool> OnToolDirtActivate;
  static inline Signal<Transform&> OnToolDirtSet;
  static inline Signal<> OnToggleHideTool;
  static inline Signal<Vec3, float> OnDynamiteExplosion;

  static void UseTool() { OnUseTool.Raise(); }
  static void CheckItemSpawn(Vec3 point) { OnCheckItemSpawn.Raise(point); }
  static void UpgradeTool(float size) { OnToolUpgrade.Raise(size); }
  static void ShowDigDirtParticles(Transform& place) { OnDigParticles.Raise(place); }
  static void TakeDirt() { OnTakeDirt.Raise(); }
  static void ThrowDirt() { OnThrowDirt.Raise(); }
  static void DoActivateToolDirt(bool on) { OnToolDirtActivate.Raise(on); }
  static void DoSetToolDirt(Transform& place) { OnToolDirtSet.Raise(place); }
  static void ToggleHideTool() { OnToggleHideTool.Raise(); }
  static void DoOnThrowableCollision(Vec3 point, float strength) { OnDynamiteExplosion.Raise(point, strength); }

  // Energy and food.
  static inline Signal<int> OnUseEnergy;
  static inline Signal<int> OnGainEnergy;
  static inline Signal<> OnRestoreEnergy;
  static inline Signal<bool> OnToggleFoodOnPlate;

  static void UseEnergy(int amount) { OnUseEnergy.Raise(amount); }
  static void GainEnergy(int amount) { OnGainEnergy.Raise(amount); }
  static void ToggleFoodOnPlate(bool on) { OnToggleFoodOnPlate.Raise(on); }

  // Items, saving and progress.
  static inline Signal<bool, const std::string&> OnItemInteraction;
  static inline Signal<> OnSavePersistData;
  static inline Signal<> OnDeletePersistData;
  static inline Signal<Objectives, std::optional<int>> OnProgressionTracking;

  static void ItemInteraction(bool active, const std::string& text) { OnItemInteraction.Raise(active, text); }
  static void SavePersistData() { OnSavePersistData.Raise(); }
  static void CheckProgression(Objectives objective, std::optional<int> value = {}) {
    OnProgressionTracking.Raise(objective, value);
  }

  // Consumables, skins, the boss and the minigames.
  static inline Signal<> OnUpdateUI;
  static inline Signal<SkinType> OnPurchaseSkin;
  static inline Signal<SkinType, bool&> CheckForSkin;  ///< Answers whether another skin is left.
  static inline Signal<> OnNewRequest;
  static inline Signal<BossDialogue&> OnRaycastHit;
  static inline Signal<> OnGetBossItem;
  static inline Signal<> OnLunchTime;
  static inline Signal<> OnMiniGameStart;
  static inline Signal<> OnMiniGameEnd;

  static void DoOnUpdateUI() { OnUpdateUI.Raise(); }
  static void DoOnPurchaseSkin(SkinType skin) { OnPurchaseSkin.Raise(skin); }
  static void NewRequest() { OnNewRequest.Raise(); }
  static void DoOnGetBossItem() { OnGetBossItem.Raise(); }
  static void DoOnMiniGameStart() { OnMiniGameStart.Raise(); }
  static void DoOnMiniGameEnd() { OnMiniGameEnd.Raise(); }

  // Hints: the text, whether it is red, and whether it hides itself.
  static inline Signal<const std::string&, bool, bool> OnShowRegularHint;
  static inline Signal<const std::string&, bool, bool> OnTopHint;
  static inline Signal<const std::string&, bool, bool> OnShowWarningHint;

  static void ShowRegularHint(const std::string& text, bool isRed, bool autoHide) {
    OnShowRegularHint.Raise(text, isRed, autoHide);
  }
  static void ShowTopHint(const std::string& text, bool isRed, bool autoHide) {
    OnTopHint.Raise(text, isRed, autoHide);
  }
};

}  // namespace quillory
