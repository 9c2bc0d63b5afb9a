#pragma once

#include "prison/outcome/BoardCanvas.h"

namespace quillory {

class Label;
class LetterManager;

/// What the letter says.
class LetterUICanvas : public BoardCanvas {
 public:
  LetterUICanvas() : BoardCanvas("Letter_Closed") {}

  Ref<LetterManager> letterManager;  ///< From the registry, when the letter is read.
  Link<Label> letterInstText;

  /// Marks the letter read, and so takes it away.
  void Init();
};

}  // namespace quillory
