#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace quillory {

class LunchSitPosManager;
class PayAnimManager;
class PrisonerController;
class PrisonerInteractable;

/// Passes what happens in the prison on to every inmate.
class PrisonersManager : public Component {
 public:
  /// Where to stand before sitting down on a seat of the lunch hall.
  struct SeatApproach {
    Ref<Transform> seat;
    Ref<Transform> approach;
  };

  /// What the inmates read of `isDebug`.
  static inline AppWide<bool> isDebugActive{false};

  bool isDebug = false;
  bool debugLogs = false;
  std::string debugString;
  Link<PayAnimManager> payAnimManager;
  std::vector<Ref<PrisonerController>> allPrisonerControllers;
  std::vector<Ref<PrisonerInteractable>> allPrisonerInteractables;
  /// The lunch hall's seats, which the inmates take as their cells are opened.
  Link<LunchSitPosManager> lunchSitPosManager;
  std::vector<SeatApproach> seatApproaches;

  /// A new morning, the player's sleep, and shortly after the start.
  void InitializePrisoners();
  void OnSleepTimeReached();
  /// The guard has left after a normal round, or the game starts during a short round by day.
  void OnSellReady();
  /// The guard of a short round has reached the player's cell.
  void OnGuardArrived();
  void OnLunchTimerStarted();
  /// Lunch is under way when the game starts.
  void MoveAllToLunchTableDirectly();
  void MoveAllToPrisonCells();
  void MoveAllToLunchTable();
  void OnNewMorningReached();
  /// Prison respect has changed, or the inmates are set up.
  void CalculateDiscountedPrices();
  /// The place before `seat` from where one sits down on it; the seat itself when it has none.
  Ref<Transform> ApproachTo(const Ref<Transform>& seat) const;

 private:
  void OnStart() override;

  template <class Action>
  void ForAll(Action action) const;
};

}  // namespace quillory
