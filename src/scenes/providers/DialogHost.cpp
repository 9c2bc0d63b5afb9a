/*
 * Turns a text from the settings into the mode of a local provider.
 */
#include "scenes/providers/DialogHost.h"

#include <stdexcept>

#include "services/AppSettings.h"

namespace quillory {

// The match is exact and heeds case, so "Fills" throws. The message begins with the settings file
// of the key.
ProviderMode ReadProviderMode(const std::string& key) {
  const std::string mode = AppSettings::Current().Get<std::string>(key);
  if (mode == "fills") return ProviderMode::Fills;
  if (mode == "fails") return ProviderMode::Fails;
  if (mode == "delays") return ProviderMode::Delays;
  throw std::runtime_error(AppSettings::Current().FileOf(key) + ": " + key +
                           " must be \"fills\", \"fails\" or \"delays\"");
}

}  // namespace quillory
