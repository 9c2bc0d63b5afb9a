#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/PrisonerUpgradeType.h"
#include "engine/math/Random.h"
#include "engine/scene/Component.h"

namespace quillory {

class Dialog;
class HandsIKs;
class MoveOnPath;
class MoveToTarget;
class PrisonerAnimatorController;
class PrisonerCellDoor;
class PrisonerInteractable;
class PrisonersManager;
class PurchaseAble;
class PurchaseAbleRefillEnergy;

/// One inmate: his day in the cell, his trade at the cell front, his night in bed and his lunch.
class PrisonerController : public Component {
 public:
  enum class PrisonerState { Idle = 0, Walk = 1, Train = 2 };

  bool isDebug = false;
  bool prisonerDebug = false;
  std::string debugString;
  bool sellDebug = false;  ///< He puts an offer up a second after the start.

  Link<PrisonerAnimatorController> animatorController;
  Link<HandsIKs> handsIKs;
  Link<SceneObject> prisonerInteractableObj;
  Link<PrisonerInteractable> prisonerInteractable;
  Link<MoveOnPath> moveOnPath;
  Link<MoveToTarget> moveToTarget;

  float walkSpeed = 2;          ///< Metres a second.
  float rotateDuration = 0.5f;  ///< Seconds to turn on arriving, and to wait after it.

  bool isSelling = false;
  bool isTraining = false;
  bool isWalking = false;
  bool isReturningToCell = false;  ///< From the end of lunch until he is home and has shut his door.

  Link<Transform> spawnPosition;
  Link<Transform> trainPosition;
  Link<Transform> sellPosition;  ///< At his cell front; he waits for lunch there too.
  Link<Transform> sleepPosition;
  Link<Transform> instantSleepPosition;  ///< Where he lies when the game starts at night.
  Link<SceneObject> path_CellWalk;

  Link<Dialog> prisonerDialog;

  PrisonerUpgradeType prisonerUpgradeType = PrisonerUpgradeType::Tool;
  std::vector<Ref<PurchaseAble>> allPurchaseAbles;  ///< By level.
  int maxUpdateIndex = 0;                           ///< The level at which his upgrade is complete.
  Ref<PurchaseAble> currentPurchaseAble;
  Ref<PurchaseAbleRefillEnergy> energyRefillPurchaseAble;
  float readyToInteractDelay = 0;  ///< Seconds between holding an offer up and taking taps.
  /// What he does next and for how long changes nothing in the game, so it is drawn apart from the game's own draws.
  RandomStream routineRandom{1};

  Link<PrisonerCellDoor> prisonerCellDoor;
  Ref<Transform> sitAtLunchTablePosition;  ///< The seat that he took.
  Ref<Transform> lunchApproachPosition;    ///< Where he stands before he sits down on it.
  float sitDownDuration = 0.8f;            ///< Seconds to ease between the seat and the place before it.
  /// The lunch hall's game that he offers while seated.
  Link<SceneObject> miniGameInteractableObj;
  Ref<PrisonersManager> prisonersManager;

  /// The lunch guard has opened his cell.
  void MoveToLunch();
  void StartRandomStateSequence();
  void Sell();
  void Sleep();
  void SleepInstantly();
  void WakeUp();
  void ReadyForLunch();
  void MoveToLunchInstantly();
  void MoveToPrisonCell();
  void SetIdle();
  void SetReadyToSellNextItem();
  void SetPrisonersInteractable(bool state);
  void SetMiniGameInteractable(bool state) const;
  void CancelAllActions();
  void SetEndSale();
  void ResetCurrentPurchaseAbles();
  void SetPosition(const Transform& place) const;
  void TakeToSpawnPosition() const;
  void PatrolOnPath(const SceneObject& path, bool loop);
  void SpawnIdle();
  /// The offer to put up, or none once his upgrade is complete.
  Ref<PurchaseAble> GetCurrentPurchaseAble();

 private:
  void OnEnable() override;
  void OnStart() override;

  // Walks, each of which ends in its own arrival.
  void MoveToIdle();
  void MoveToTrain();
  void MoveToSell();
  void MoveToSleep();
  void MoveToCellFrontForLunch();
  void MoveToLunchTable();
  void MoveFromLunchToPrisonCell();
  void WalkTo(const Transform& place, std::function<void()> onArrival);
  void HideOffer() const;

  Routine RandomStateSequence();
  Routine ArriveAtIdle();
  Routine ArriveAtTraining();
  Routine ArriveAtSell();
  Routine ArriveAtBed();
  Routine ArriveAtCellFront();
  Routine ArriveAtLunchTable();
  Routine ArriveBackInCell();
  Routine StandUp();
  Routine OfferNext();
  /// The turn to the place's facing, and the wait that it takes.
  Routine TurnTo(Quat facing);
  void SendDebug(std::string_view text) const;

  RoutineSlot sequenceRoutine;
  RoutineSlot sleepRoutine;
  RoutineSlot trainRoutine;
  RoutineSlot moveToSellRoutine;
  RoutineSlot readyToSellNextItemRoutine;
  RoutineSlot moveToCellFrontRoutine;
  RoutineSlot sitAtLunchTableRoutine;
  RoutineSlot prisonCellReachedRoutine;
  RoutineSlot idleRoutine;
  bool isSeated = false;
};

}  // namespace quillory
