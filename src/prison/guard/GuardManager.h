#pragma once

#include <optional>
#include <string_view>

#include "core/save/PrisonRecords.h"
#include "core/state/GuardState.h"
#include "engine/scene/Component.h"

namespace quillory {

class CellDoorInteractable;
class GuardController;
class GuardInteractable;
class GuardTimer;
class PlayerCellDoor;

/// Runs the patrol guard's rounds: which kind of visit comes next, how long until it, and what happens to a visit
/// when the day ends, lunch begins or the player is reset after an arrest.
class GuardManager : public Component {
 public:
  /// What the guard controllers read of `isDebug`.
  static inline AppWide<bool> isDebugActive{false};

  bool isDebug = false;
  bool isGuardOffDebug = false;  ///< The guard never comes.
  bool debugLogs = false;
  Link<GuardController> guardController;
  Link<GuardInteractable> guardInteractable;
  Link<GuardTimer> guardTimer;
  Link<PlayerCellDoor> playerCellDoor;
  Link<CellDoorInteractable> cellDoorInteractable;
  Link<Transform> cellDoorDir;  ///< How the guard stands at the cell door.
  float arrestRange = 3;        ///< Metres; at lunch a tool in hand nearer than this to the guard is an arrest.
  Link<Transform> playerTransform;
  Link<Transform> guardTransform;
  float distanceToPlayer = 0;

  GuardState currentGuardState = GuardState::NormalRound;  ///< As the last initialisation found it.
  float remainingTime = 0;                                 ///< Game hours, likewise.
  std::optional<GuardData> guardSaveData;

  void LoadGuardData();
  void InitializeGuard(bool initOnLoad);
  void InitializeGuard_Invoker() { InitializeGuard(true); }
  void ResetGuardDataTo_NormalRound();
  void ResetGuardDataTo_ShortRound();
  void ResetGuardDataTo_ShortestRound();
  /// The kind of the next visit and the time left until it. The app's pause runs it.
  void SaveGuardData() const;
  /// Decor adds to the wait before a normal round, and selling it back takes its minutes off.
  void UpdateGuardReturnTime(int minutes, bool add) const;

  void WalkToPlayerCell() const;
  /// The knock on the cell door.
  void CallGuard() const;
  /// The caller has set `GameConstants::caughtReason`.
  void ArrestPlayer() const;
  void CallGuard_To_ArrestPlayer() const;
  void LeaveFromPlayerCell(bool fromSellDone) const;
  void EnablePlayerDoorInteractable() const;
  void DisablePlayerDoorInteractable() const;

  /// Sleep time.
  void OnDayEnded();
  /// The price is agreed: the guard holds the tissues out.
  void OnSellDone() const;
  void ReadyToInteract_Sell_Tutorial() const;
  void ReadyToInteract_Give_Tutorial() const;
  /// After the caught or escaped panel.
  void Reset_Player_ReInitialize_Guard();
  /// The lunch countdown begins: an exchange under way is closed and paid, and a guard on his way leaves.
  void PrimaryGuard_DirectLeave_Lunch() const;

  void StartLunchToolArrestRoutine();
  void StopLunchToolArrestRoutine();
  void StartCheckCloseDoorAtNightRoutine();
  void StopCheckCloseDoorAtNightRoutine();

  bool IsPlayerInRangeWithTool();
  void DoLookAtPlayer() const;
  void SendDebug(std::string_view text) const;

 private:
  void OnStart() override;
  void OnPause(bool paused) override;

  /// Writes the guard file at once.
  void ResetGuardData(const GuardData& record);
  /// What a sale left open when the app last ended was worth.
  void PayOwedSale() const;

  Routine LunchToolWatch();
  Routine CloseDoorAtNight();

  RoutineSlot lunchToolWatch;
  RoutineSlot nightDoorWatch;
};

}  // namespace quillory
