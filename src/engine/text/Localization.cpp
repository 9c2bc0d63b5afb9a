/*
 * Looks up translations in a table parsed from the app's assets, and tells listeners when the
 * language changes.
 */
#include "engine/text/Localization.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"

namespace quillory {
namespace {

const Asset* FindTable(std::string_view language) {
  const std::span<const Asset> assets = AllAssets();
  const auto found = std::ranges::find(assets, fmt::format("translations/{}.json", language), &Asset::path);
  return found == assets.end() ? nullptr : &*found;
}

}  // namespace

bool Localization::HasLanguage(std::string_view name) { return name == kEnglish || FindTable(name); }

void Localization::SetCurrentLanguage(std::string_view name) {
  if (name == language || !HasLanguage(name)) return;
  const Asset* table = FindTable(name);
  // English may have no table; terms then come back as they are. A parse that throws leaves the
  // old texts and language in place.
  texts = table ? nlohmann::json::parse(table->bytes).get<decltype(texts)>() : decltype(texts)();
  language = name;
  // Raised last, so that listeners already translate with the new table.
  onLocalize.Raise();
}

std::string Localization::Translate(std::string_view term) const {
  const auto found = texts.find(term);
  return found == texts.end() ? std::string(term) : found->second;
}

}  // namespace quillory
