/*
 * Turns colour tags that arrive mirrored in a label's text into ordinary rich text. On start and
 * at each language event the handler checks for Arabic, then reads the label's text, converts it
 * and writes it back. Text without a mirrored tag comes through unchanged.
 */
#include "core/settings/ArabicTextColorFormatter.h"

#include <cctype>
#include <regex>

#include "core/settings/LocalizationsManager.h"
#include "engine/app/Log.h"
#include "engine/text/Label.h"
#include "engine/text/Localization.h"

namespace quillory {

std::string ArabicTextColorFormatter::ConvertToRichText(const std::string& text) {
  // In mirrored text the closing tag comes first. The lazy group ends at the nearest mirrored
  // opening tag, so two coloured runs in one text stay separate.
  static const std::regex kReversedTag(">roloc/<(.*?)>([0-9A-Fa-f]{6})#=roloc<");
  std::string repaired;
  auto rest = text.begin();
  for (std::smatch tag; std::regex_search(rest, text.end(), tag, kReversedTag); rest = tag[0].second) {
    repaired += fmt::format("{}<color=#{}>{}</color>", tag.prefix().str(), ReverseHexCode(tag.str(2)), tag.str(1));
  }
  return repaired.append(rest, text.end());
}

std::string ArabicTextColorFormatter::ReverseHexCode(std::string_view hex) {
  // The digits are mirrored as well: "cc00ff" is turned round to "ff00cc", then raised to
  // "FF00CC".
  std::string reversed(hex.rbegin(), hex.rend());
  for (char& digit : reversed) digit = static_cast<char>(std::toupper(static_cast<unsigned char>(digit)));
  return reversed;
}

void ArabicTextColorFormatter::OnLocalize_FixColor() const {
  if (Service<Localization>().CurrentLanguage() == "Arabic") FixThis();
}

void ArabicTextColorFormatter::FixThis() const {
  textComponent->SetText(ConvertToRichText(textComponent->Text()));
  const auto& languages = LocalizationsManager::Instance;
  if (languages && languages->isDebug) Log::Info("Fixing Color Tags in Arabic.");
}

void ArabicTextColorFormatter::OnEnable() {
  Service<Localization>().onLocalize.Subscribe(*this, [this] { OnLocalize_FixColor(); });
}

void ArabicTextColorFormatter::OnDisable() { Service<Localization>().onLocalize.Unsubscribe(*this); }

}  // namespace quillory
