/*
 * Holds the chosen language as a list index, saves it, and hands its name to the localization
 * service. Startup and stepping both go through the index overload.
 */
#include "core/settings/LocalizationsManager.h"

#include "core/prefs/PrefsManager.h"
#include "core/settings/LocalizationDebugger.h"
#include "engine/app/Log.h"
#include "engine/text/Localization.h"

namespace quillory {

void LocalizationsManager::OnBecameInstance() {
  if (isDebuggerActive) localizationDebugger->ActivateDebugger();
  ApplyLanguage(PrefsManager::playerLanguageIndex.Get());
}

void LocalizationsManager::ApplyLanguage(int index) {
  // With no languages the upper bound below would be -1, under the lower one.
  if (languages.empty()) return;
  currentLanguageIndex = std::clamp(index, 0, Count() - 1);
  if (isDebug) Log::Error("Language Changed To: {}", SelectedLanguage().languageName);
  PrefsManager::playerLanguageIndex = currentLanguageIndex;
  ApplyLanguage(SelectedLanguage().languageName);
}

void LocalizationsManager::ApplyLanguage(std::string_view languageName) {
  Service<Localization>().SetCurrentLanguage(languageName);
}

void LocalizationsManager::Step(int places) {
  // Adding the count keeps a step back from 0 positive: with 5 languages, (5 + 0 - 1) % 5 is 4.
  if (!languages.empty()) ApplyLanguage((Count() + currentLanguageIndex + places) % Count());
}

}  // namespace quillory
