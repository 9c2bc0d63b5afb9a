/*
 * Provides one shared place from which gameplay code reaches the scene's managers and
 * interactables. The component puts itself into Instance when it wakes, and Registry() then
 * returns it to callers. Code that may also run outside the gameplay scene, as the money hooks in
 * PrefsManager do, has to test Instance before calling Registry().
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace quillory {

// Declarations are enough for the fields below and keep this widely used header light. A file that
// calls one of these components must include that component's own header.
class BedInteractable;
class BossManager;
class CarpetInteractable;
class CashDisplayController;
class ClimbManager;
class CurrencyDisplayController;
class DayManager;
class DecorManager;
class DirectiveLineManager;
class DirtManager;
class EnergyDisplayController;
class EnergyManager;
class GameManager;
class GameplayCanvas;
class GuardManager;
class InteractionManager;
class InventoryManager;
class ItemManager;
class LetterInteractable;
class LetterManager;
class LunchManager;
class MerchantManager;
class ObjectiveController;
class PlacementManager;
class PlayerBoundsChecker;
class PlayerController;
class PlaytimeTracker;
class PrisonersManager;
class PurchaseManager;
class QualityManager;
class RateUsManager;
class RewardedManager;
class SkinsManager;
class SoundManager;
class StatsInteractable;
class TableManager;
class ToolsManager;
class TutorialManager;
class UICanvases;
class UseablesManager;
class WarehouseManager;

/// Where the components of the gameplay scene find each other. It registers when it wakes, so read it from OnStart on.
class ReferenceManager : public Component {
 public:
  /// Empty outside the gameplay scene.
  static inline AppWide<Ref<ReferenceManager>> Instance;

  // The fields bear the names of their types. Inside the class the plain name then means the
  // field, so the type has to be written with quillory:: in front; a new field of this kind needs
  // the same.
  Link<quillory::BedInteractable> BedInteractable;
  Ref<quillory::BossManager> BossManager;
  Link<quillory::CarpetInteractable> CarpetInteractable;
  Link<quillory::CashDisplayController> CashDisplayController;
  Link<quillory::ClimbManager> ClimbManager;
  Link<quillory::CurrencyDisplayController> CurrencyDisplayController;
  Ref<quillory::DayManager> DayManager;
  Ref<quillory::DecorManager> DecorManager;
  Ref<quillory::DirectiveLineManager> DirectiveLineManager;
  Link<quillory::DirtManager> DirtManager;
  Link<quillory::EnergyDisplayController> EnergyDisplayController;
  Link<quillory::EnergyManager> EnergyManager;
  Link<quillory::GameManager> GameManager;
  Link<quillory::GameplayCanvas> GameplayCanvas;
  Ref<quillory::GuardManager> GuardManager;
  Link<quillory::InteractionManager> InteractionManager;
  Link<quillory::InventoryManager> InventoryManager;
  Link<quillory::ItemManager> ItemManager;
  Ref<quillory::LetterInteractable> LetterInteractable;
  Ref<quillory::LetterManager> LetterManager;
  Ref<quillory::LunchManager> LunchManager;
  Ref<quillory::MerchantManager> MerchantManager;
  Ref<quillory::ObjectiveController> ObjectiveController;
  Ref<quillory::PlacementManager> PlacementManager;
  Link<quillory::PlayerBoundsChecker> PlayerBoundsChecker;
  Link<quillory::PlayerController> PlayerController;
  Ref<quillory::PlaytimeTracker> PlaytimeTracker;
  Ref<quillory::PrisonersManager> PrisonersManager;
  Ref<quillory::PurchaseManager> PurchaseManager;
  Link<quillory::QualityManager> QualityManager;
  Ref<quillory::RateUsManager> RateUsManager;
  Ref<quillory::RewardedManager> RewardedManager;
  Ref<quillory::SkinsManager> SkinsManager;
  Link<quillory::SoundManager> SoundManager;
  Ref<quillory::StatsInteractable> StatsInteractable;
  Ref<quillory::TableManager> TableManager;
  Link<quillory::ToolsManager> ToolsManager;
  Ref<quillory::TutorialManager> TutorialManager;
  Link<quillory::UICanvases> UICanvases;
  // The one field here whose name differs from its type: UseableManager holds a UseablesManager.
  Ref<quillory::UseablesManager> UseableManager;
  Ref<quillory::WarehouseManager> WarehouseManager;

  // The roofs that SetEnvironmentRoofs switches, all to the same state. With an empty list it does
  // nothing.
  std::vector<Ref<SceneObject>> allEnvRoofs;

  void SetEnvironmentRoofs(bool state) const;
  // The roofs are separate objects, so hiding them leaves the rest of the environment as it is.
  void Activate_EnvRoofs() const { SetEnvironmentRoofs(true); }
  void De_Activate_EnvRoofs() const { SetEnvironmentRoofs(false); }

 private:
  // Keeps an Instance that is already set, so a second registry waking beside the first does not
  // replace it.
  void OnWake() override;
  // The roofs are switched on at every start, whatever state the scene was built with. Code that
  // wants them hidden has to do it after this.
  void OnStart() override { SetEnvironmentRoofs(true); }
};

/// The registry of the running gameplay scene; throws outside it.
inline ReferenceManager& Registry() { return *ReferenceManager::Instance; }

}  // namespace quillory
