/*
 * Parses the field's text and logs the resulting number, or a warning if there is none. A typed
 * zero still counts as a number.
 */
#include "core/utilities/DotCommaCompare.h"

#include "engine/app/Log.h"
#include "engine/platform/NumberFormat.h"
#include "engine/text/InputField.h"

namespace quillory {

void DotCommaCompare::ReadDecimalInput() const {
  const std::optional<float> value = NumberFormat::Parse(inputField->Text());
  if (!value) return Log::Warning("Invalid decimal input.");
  Log::Info("Decimal Input: {}", NumberFormat::Shortest(*value));
}

}  // namespace quillory
