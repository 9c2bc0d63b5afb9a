#pragma once

#include "prison/outcome/BoardInteractable.h"

namespace quillory {

/// The way out at the bottom of the tunnel. Climbing it is the escape; play goes on under its panel.
class LadderInteractable : public BoardInteractable {
 public:
  LadderInteractable() {
    pausesPlay = false;
    playsTapSound = false;
  }

 private:
  UICanvas* Panel() const override;
  void FillPanel() override;
};

}  // namespace quillory
