#pragma once

#include <string>
#include <vector>

#include "core/prefs/Pref.h"
#include "engine/scene/Component.h"

namespace quillory {

/// Lies on the letter in the cell, and knows what it says. A letter that has been read is gone for good.
class LetterManager : public Component {
 public:
  /// Only that it is there counts.
  static inline const Pref<int> letterRead{"LetterRead", 0, Flush::Later};

  std::vector<std::string> allLetterInstructions;  ///< One at least.

  /// The one that "letterInst" picks.
  const std::string& GetCurrentLetterInstruction() const;
  void UpdateLetterInstruction() const;
  /// Shrinks the letter to nothing once it has been read.
  void HideIfRead();

 private:
  void OnStart() override { HideIfRead(); }
};

}  // namespace quillory
