#pragma once

#include "core/interaction/InteractionManager.h"
#include "core/movers/MoveToTarget.h"
#include "engine/animation/Animator.h"
#include "prison/inmates/PrisonerAnimatorController.h"
#include "prison/inmates/PrisonerController.h"
#include "prison/inmates/PrisonersManager.h"
#include "prison/lunch/PrisonerCellDoor.h"
#include "prison/trade/PrisonerInteractable.h"
#include "prison/trade/PurchaseAble.h"
#include "prison/trade/PurchaseAbleItem.h"
#include "scenarios/GuardScenario.h"

namespace quillory {

/// The gameplay scene with the inmates in their cells, whose doors are shut as lunch shuts them at its start.
class InmateScenario : public GuardScenario {
 public:
  PrisonersManager& Inmates() { return *Game().PrisonersManager; }
  PrisonerController& Inmate(PrisonerUpgradeType type) {
    for (const Ref<PrisonerController>& inmate : Inmates().allPrisonerControllers) {
      if (inmate->prisonerUpgradeType == type) return *inmate;
    }
    throw std::runtime_error("no such inmate");
  }
  void ShutTheCells() {
    for (const Ref<PrisonerController>& inmate : Inmates().allPrisonerControllers) {
      inmate->prisonerCellDoor->CloseDoor(false);
    }
  }
  /// By day, with the inmates at their routine behind shut doors.
  void BeginTheDay(float hour = 9) {
    Begin(hour);
    ShutTheCells();
  }
  static std::string StateOf(const PrisonerController& inmate) {
    return inmate.animatorController->npcAnimator->StateName();
  }
  bool IsAt(const PrisonerController& inmate, const Transform& place, float metres = 0.25f) {
    return Distance(Flat(inmate.transform.Position()), Flat(place.Position())) < metres;
  }
  /// In the corridor before his bars, where his offer is in sight.
  void StandBefore(const PrisonerController& seller) {
    const Transform& spot = *seller.sellPosition;
    WalkTo(spot.Position() + spot.Forward() * 1.7f);
    LookAt(spot.Position() + kUp * 1.15f);
  }
  bool IsLookedAt(const PrisonerController& seller) {
    return Game().InteractionManager->CurrentHitObject() == seller.prisonerInteractable.Get();
  }
};

}  // namespace quillory
