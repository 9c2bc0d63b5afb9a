#include "services/AppSettings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "engine/assets/Assets.h"

namespace quillory {

struct AppSettings::Values {
  nlohmann::json json;
};

const AppSettings& AppSettings::Current() {
  static const AppSettings settings("assets/settings.json", ReadAsset("settings.json"));
  return settings;
}

AppSettings::AppSettings(std::string fileName, std::string_view text) : file(std::move(fileName)) {
  try {
    values = std::make_shared<Values>(nlohmann::json::parse(text));
  } catch (const nlohmann::json::parse_error& error) {
    // The parser's own message quotes the text, which may be a token.
    throw std::runtime_error(fmt::format("{} is not valid JSON at byte {}", file, error.byte));
  }
}

template <class T>
T AppSettings::Get(std::string_view key) const {
  std::string path = fmt::format("/{}", key);
  std::ranges::replace(path, '.', '/');
  const nlohmann::json::json_pointer pointer(path);
  if (!values->json.contains(pointer)) throw std::runtime_error(fmt::format("{}: {} is missing", file, key));

  const nlohmann::json& value = values->json.at(pointer);
  if constexpr (std::is_same_v<T, std::string>) {
    if (value.is_string()) return value.get<T>();
    throw std::runtime_error(fmt::format("{}: {} must be a text", file, key));
  } else if constexpr (std::is_same_v<T, bool>) {
    if (value.is_boolean()) return value.get<T>();
    throw std::runtime_error(fmt::format("{}: {} must be true or false", file, key));
  } else if constexpr (std::is_same_v<T, double>) {
    if (value.is_number()) return value.get<T>();
    throw std::runtime_error(fmt::format("{}: {} must be a number", file, key));
  } else {
    if (value.is_number_integer() && value == value.get<int>()) return value.get<T>();
    throw std::runtime_error(fmt::format("{}: {} must be a whole number", file, key));
  }
}

template std::string AppSettings::Get(std::string_view) const;
template int AppSettings::Get(std::string_view) const;
template bool AppSettings::Get(std::string_view) const;
template double AppSettings::Get(std::string_view) const;

}  // namespace quillory
