#pragma once

#include "core/interaction/TapInteractable.h"

namespace quillory {

/// The lunch hall's basketball, which the player picks up while lunch is on and the hall is open.
class BasketballInteractable : public TapInteractable {
 public:
  BasketballInteractable() { hintHidesItself = true; }

  std::string strGrabBallHint = "Grab the Basketball";
  std::string strThrowBallHint = "Throw it in the Basket";
  std::string strHandsFullHint = "Hands Are Full!";

 private:
  bool IsAvailable() const override;
  std::string Hint() const override { return strGrabBallHint; }
  void OnInteracted() override;
};

}  // namespace quillory
