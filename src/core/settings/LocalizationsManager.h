#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/registry/SceneSingleton.h"

namespace quillory {

class LocalizationDebugger;

struct LanguageType {
  std::string languageName;  ///< As Localization knows it: "Arabic".
};

/// Applies the saved language when the app starts, and steps through the others.
class LocalizationsManager : public PersistentSceneSingleton<LocalizationsManager> {
 public:
  std::vector<LanguageType> languages;  ///< The saved language is a place in this list: add new ones at the end.
  bool isDebug = false;
  bool isDebuggerActive = false;
  Ref<LocalizationDebugger> localizationDebugger;  ///< Needed with `isDebuggerActive`.

  /// Saves it too, even if the game has no texts for it. An index outside the list is taken for the nearest.
  void ApplyLanguage(int index);
  static void ApplyLanguage(std::string_view languageName);
  void NextLanguage() { Step(1); }
  void PreviousLanguage() { Step(-1); }
  const LanguageType& SelectedLanguage() const { return languages.at(currentLanguageIndex); }

 private:
  void OnBecameInstance() override;
  int Count() const { return static_cast<int>(languages.size()); }
  void Step(int places);

  int currentLanguageIndex = 0;
};

}  // namespace quillory
