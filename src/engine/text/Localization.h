#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Event.h"

namespace quillory {

/// The app's language; ask for it as `Service<Localization>()`. A term is a text in English, and
/// assets/translations/NAME.json maps terms to the language NAME.
class Localization {
 public:
  static constexpr std::string_view kEnglish = "English";

  Event<> onLocalize;  ///< After the language changed.

  static bool HasLanguage(std::string_view name);
  const std::string& CurrentLanguage() const { return language; }
  /// A language that the game lacks changes nothing.
  void SetCurrentLanguage(std::string_view name);
  /// The term itself when the language has no text for it.
  std::string Translate(std::string_view term) const;

 private:
  std::string language{kEnglish};
  std::map<std::string, std::string, std::less<>> texts;
};

}  // namespace quillory
