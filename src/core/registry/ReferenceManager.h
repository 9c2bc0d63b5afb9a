#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace quillory {

class BedInteractable;
class CarpetInteractable;
class CashDisplayController;
class ClimbManager;
class CurrencyDisplayController;
class DayManager;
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
class PlayerBoundsChecker;
class PlayerController;
class PlaytimeTracker;
class QualityManager;
class SoundManager;
class StatsInteractable;
class TableManager;
class ToolsManager;
class UICanvases;
class WarehouseManager;

/// Where the components of the gameplay scene find each other. It registers when it wakes, so read it from OnStart on.
class ReferenceManager : public Component {
 public:
  /// Empty outside the gameplay scene.
  static inline AppWide<Ref<ReferenceManager>> Instance;

  Link<quillory::BedInteractable> BedInteractable;
  Link<quillory::CarpetInteractable> CarpetInteractable;
  Link<quillory::CashDisplayController> CashDisplayController;
  Link<quillory::ClimbManager> ClimbManager;
  Link<quillory::CurrencyDisplayController> CurrencyDisplayController;
  Ref<quillory::DayManager> DayManager;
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
  Link<quillory::PlayerBoundsChecker> PlayerBoundsChecker;
  Link<quillory::PlayerController> PlayerController;
  Ref<quillory::PlaytimeTracker> PlaytimeTracker;
  Link<quillory::QualityManager> QualityManager;
  Link<quillory::SoundManager> SoundManager;
  Ref<quillory::StatsInteractable> StatsInteractable;
  Ref<quillory::TableManager> TableManager;
  Link<quillory::ToolsManager> ToolsManager;
  Link<quillory::UICanvases> UICanvases;
  Ref<quillory::WarehouseManager> WarehouseManager;

  std::vector<Ref<SceneObject>> allEnvRoofs;

  void SetEnvironmentRoofs(bool state) const;
  void Activate_EnvRoofs() const { SetEnvironmentRoofs(true); }
  void De_Activate_EnvRoofs() const { SetEnvironmentRoofs(false); }

 private:
  void OnWake() override;
  void OnStart() override { SetEnvironmentRoofs(true); }
};

/// The registry of the running gameplay scene; throws outside it.
inline ReferenceManager& Registry() { return *ReferenceManager::Instance; }

}  // namespace quillory
