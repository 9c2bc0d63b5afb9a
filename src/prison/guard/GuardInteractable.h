#pragma once

#include <string>

#include "core/interaction/TapInteractable.h"
#include "core/state/GuardInteractState.h"

namespace quillory {

class GuardController;
class GuardManager;

/// The tap target on the guard at the open cell door: the first tap sells the table, the second takes the tissues.
class GuardInteractable : public TapInteractable {
 public:
  Link<GuardManager> guardManager;
  Link<GuardController> guardController;
  std::string hintStrSell;
  std::string hintStrTake;
  std::string hintStrNoItem;
  std::string hintStrWillGetBack;
  GuardInteractState guardInteractState = GuardInteractState::Sell;

  void OnInteracted_Sell();
  /// Also what lunch and an arrest do with tissues still held out.
  void OnInteracted_Give();
  /// After the items are counted. Nothing if the panel is open already.
  void OpenNegotiatePanel() const;

 private:
  /// Not while the tool is in hand.
  bool IsAvailable() const override;
  std::string Hint() const override;
  /// By `guardInteractState`.
  void OnInteracted() override;

  // They run on the guard, whom they outlast: this object hides as soon as it has been tapped.
  Routine NothingToBuy();
  Routine ThankedAndGone();

  RoutineSlot tableEmpty;
  RoutineSlot sellDone;
};

}  // namespace quillory
