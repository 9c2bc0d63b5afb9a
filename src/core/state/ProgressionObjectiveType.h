#pragma once

namespace quillory {

/// What a new shop level has put on offer.
enum class ProgressionObjectiveType {
  licenseAvailable,
  storeExpansionAvailable,
  counterAvailable,
  counterUpdateAvailable,
  cashierAvailable,
  storageAvailable,
  storageExpansionAvailable,
  none
};

}  // namespace quillory
