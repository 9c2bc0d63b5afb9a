#pragma once

#include <string>

#include "core/interaction/TapInteractable.h"

namespace quillory {

class Dialog;

/// The merchant at his stall. A tap opens his panel, which sells the cell's next size, and he greets the player once
/// play goes on.
class MerchantInteractable : public TapInteractable {
 public:
  std::string maxReachedStr = "Max Expansions Reached.";
  Link<Dialog> merchantDialog;
  std::string dialogStr;  ///< His bubble while there is a size left to sell.

  MerchantInteractable() { hintStr = "Talk to merchant to unlock cell expansions."; }

 private:
  void OnLookAt() override;
  void OnLookAway() override;
  void OnInteracted() override;
};

}  // namespace quillory
