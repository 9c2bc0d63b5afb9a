/*
 * Picks the letter's text by a saved index and, once the read mark exists, hides the letter by
 * scaling it to zero.
 */
#include "prison/outcome/LetterManager.h"

#include "core/prefs/PrefsManager.h"

namespace quillory {

const std::string& LetterManager::GetCurrentLetterInstruction() const {
  return EntryAt(allLetterInstructions, PrefsManager::letterInst);
}

void LetterManager::UpdateLetterInstruction() const { PrefsManager::letterInst += 1; }

void LetterManager::HideIfRead() {
  if (letterRead.Exists()) transform.SetLocalScale(0);
}

}  // namespace quillory
