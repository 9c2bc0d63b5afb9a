/*
 * Declares application-wide signals, grouped by subject, with functions that raise many of them.
 * Listeners attach to the signal, while senders usually call the function, so neither side needs
 * to know the other. A signal's type arguments are the contract between them: changing one means
 * changing its definition, its raising function and its listeners together.
 */
#pragma once

#include <optional>
#include <string>

#include "core/state/Objectives.h"
#include "core/state/SkinType.h"
#include "engine/app/AppWide.h"
#include "engine/math/Math.h"
#include "engine/scene/Event.h"

namespace quillory {

// These types appear only as references in the signatures, so declaring them keeps their headers
// out of every file that includes this one.
class BossDialogue;
class Transform;

/// The signals by which gameplay components reach each other without holding references.
struct EventManager {
  // The arguments in angle brackets are what a listener receives, in that order; Signal<> carries
  // nothing.
  template <class... Args>
  using Signal = AppWide<Event<Args...>>;

  // Digging and dirt.
  static Signal<> OnUseTool;
  // Carries the point to be checked for an item.
  static Signal<Vec3> OnCheckItemSpawn;
  static Signal<float> OnToolUpgrade;
  static Signal<Transform&> OnDigParticles;
  static Signal<> OnTakeDirt;
  static Signal<> OnThrowDirt;
  static Signal<bool> OnToolDirtActivate;
  static Signal<Transform&> OnToolDirtSet;
  static Signal<> OnToggleHideTool;
  // The point of the explosion, then its strength.
  static Signal<Vec3, float> OnDynamiteExplosion;

  static void UseTool();
  static void CheckItemSpawn(Vec3 point);
  static void UpgradeTool(float size);
  static void ShowDigDirtParticles(Transform& place);
  static void TakeDirt();
  static void ThrowDirt();
  static void DoActivateToolDirt(bool on);
  static void DoSetToolDirt(Transform& place);
  static void ToggleHideTool();
  static void DoOnThrowableCollision(Vec3 point, float strength);

  // Energy and food.
  static Signal<int> OnUseEnergy;
  static Signal<int> OnGainEnergy;
  static Signal<> OnRestoreEnergy;
  static Signal<bool> OnToggleFoodOnPlate;

  static void UseEnergy(int amount);
  static void GainEnergy(int amount);
  static void ToggleFoodOnPlate(bool on);

  // Items, saving and progress.
  static Signal<bool, const std::string&> OnItemInteraction;
  static Signal<> OnSavePersistData;
  static Signal<> OnDeletePersistData;
  static Signal<Objectives, std::optional<int>> OnProgressionTracking;

  static void ItemInteraction(bool active, const std::string& text);
  static void SavePersistData();
  // The value may be left out, and listeners then receive an empty optional and not a 0.
  static void CheckProgression(Objectives objective, std::optional<int> value = {});

  // Consumables, skins, the boss and the minigames.
  static Signal<> OnUpdateUI;
  static Signal<SkinType> OnPurchaseSkin;
  static Signal<SkinType, bool&> CheckForSkin;  ///< Answers whether another skin is left.
  static Signal<> OnNewRequest;
  static Signal<BossDialogue&> OnRaycastHit;
  static Signal<> OnGetBossItem;
  static Signal<> OnLunchTime;
  static Signal<> OnMiniGameStart;
  static Signal<> OnMiniGameEnd;

  static void DoOnUpdateUI();
  static void DoOnPurchaseSkin(SkinType skin);
  // Raises OnNewRequest, one of the signals whose function lacks the DoOn prefix.
  static void NewRequest();
  static void DoOnGetBossItem();
  static void DoOnMiniGameStart();
  static void DoOnMiniGameEnd();

  // Hints: the text, whether it is red, and whether it hides itself.
  static Signal<const std::string&, bool, bool> OnShowRegularHint;
  static Signal<const std::string&, bool, bool> OnTopHint;
  static Signal<const std::string&, bool, bool> OnShowWarningHint;

  static void ShowRegularHint(const std::string& text, bool isRed, bool autoHide);
  static void ShowTopHint(const std::string& text, bool isRed, bool autoHide);
};

}  // namespace quillory
