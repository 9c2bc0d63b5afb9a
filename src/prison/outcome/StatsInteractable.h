#pragma once

#include "prison/outcome/BoardInteractable.h"

namespace quillory {

/// The board in the cell that shows the player's numbers.
class StatsInteractable : public BoardInteractable {
 public:
  /// For the board's own animation.
  void PlayBoxThrowInDustbinSound() const;

 private:
  UICanvas* Panel() const override;
  void FillPanel() override;
};

}  // namespace quillory
