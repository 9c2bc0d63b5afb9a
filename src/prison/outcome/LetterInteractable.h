#pragma once

#include "prison/outcome/BoardInteractable.h"

namespace quillory {

/// The letter that a new inmate finds in his cell. It is gone once read.
class LetterInteractable : public BoardInteractable {
 public:
  LetterInteractable() { playsTapSound = false; }

  /// For the letter's own animation.
  void PlayBoxThrowInDustbinSound() const;

 private:
  UICanvas* Panel() const override;
  void FillPanel() override;
};

}  // namespace quillory
