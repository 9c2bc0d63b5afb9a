#pragma once

#include <string>

#include "core/interaction/Interactable.h"
#include "core/state/Objectives.h"

namespace quillory {

class PrisonerController;
class PrisonersManager;
class PurchaseAble;

/// The trade point on an inmate who offers an upgrade: looked at, it shows the offer; tapped, it buys it.
class PrisonerInteractable : public Interactable {
 public:
  Objectives theObjective = Objectives::None;  ///< Reported after a purchase.
  Link<Transform> payRollTarget;               ///< Where the tissue rolls fly.
  Ref<PrisonersManager> prisonerManager;
  Link<PrisonerController> prisonerController;
  Ref<PurchaseAble> currentPurchaseAble;  ///< The offer on show.
  std::string hintStrSell = "Interact to buy.";

  /// Only the energy refill is sold before the tutorial is over.
  void OnRaycastHit() override;
  void OnRaycastExit() override;
  /// Buys the offer on show.
  void OnInteracted();

 private:
  /// Not while the player carries the tool.
  void OnTapped() override;
  void PurchaseRoutine();
  void OnPaySequenceComplete();
};

}  // namespace quillory
