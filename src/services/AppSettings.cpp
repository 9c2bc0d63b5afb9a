/*
 * Answers lookups by dotted key from a chain of parsed JSON layers: the built-in asset at the
 * bottom and, after Override, one more file above it. Current picks the merged settings when there
 * are some, else the built-in ones, and each lookup walks down from the top layer to the first
 * that holds the key. Layers do not change once a constructor has stored them, so they can be
 * shared by pointer. Override checks a file before installing it, so a refused one leaves the
 * settings in force as they were.
 */
#include "services/AppSettings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/assets/Assets.h"

namespace quillory {

// The json value's move constructor checks an invariant and is not marked noexcept, though it throws nothing.
struct AppSettings::Layer {  // NOLINT(bugprone-exception-escape)
  std::string file;
  nlohmann::json json;
  // Null in the lowest layer, which ends every walk down the chain.
  std::shared_ptr<const Layer> under;
};

namespace {

// "attribution.eventToken" becomes "/attribution/eventToken". Since each dot turns into a step
// down, a name that itself holds a dot cannot be reached.
nlohmann::json::json_pointer PointerTo(std::string_view key) {
  std::string path = fmt::format("/{}", key);
  std::ranges::replace(path, '.', '/');
  return nlohmann::json::json_pointer(path);
}

// Empty until Override fills it. Filling or resetting it destroys the settings held before, so a
// reference got from Current must not be kept across either.
std::optional<AppSettings>& Overridden() {
  static std::optional<AppSettings> settings;
  return settings;
}

// Read and parsed on the first call, then kept. If that throws, the static stays unbuilt and the
// next call tries again.
const AppSettings& BuiltIn() {
  static const AppSettings settings("assets/settings.json", ReadAsset("settings.json"));
  return settings;
}

const char* KindOf(const nlohmann::json& value) {
  if (value.is_object()) return "a section";
  if (value.is_string()) return "a text";
  if (value.is_boolean()) return "true or false";
  // Must come before the general number test, which is true for whole numbers as well.
  if (value.is_number_integer()) return "a whole number";
  if (value.is_number()) return "a number";
  return "something else";
}

/// A value of `over` that stands where `under` has one of another kind is a mistake of the file's, found before
/// anything reads it.
void CheckKinds(const std::string& file, const nlohmann::json& over, const nlohmann::json& under,
                const std::string& path) {
  // These stand for what a server sends: one that cannot be used leaves its default in force, and the log says so.
  if (path == "remote.values") return;
  for (const auto& [name, value] : over.items()) {
    // A name that the built-in file lacks passes unchecked, with everything below it.
    if (!under.contains(name)) continue;
    const nlohmann::json& expected = under.at(name);
    const std::string key = path.empty() ? name : fmt::format("{}.{}", path, name);
    // The number rule is one-sided: 2 may replace a built-in 0.5, but 0.5 may not replace a
    // built-in 2. A null in the file matches no kind and is refused here.
    const bool sameKind = (expected.is_object() && value.is_object()) || (expected.is_string() && value.is_string()) ||
                          (expected.is_boolean() && value.is_boolean()) ||
                          (expected.is_number_integer() && value.is_number_integer()) ||
                          (expected.is_number_float() && value.is_number());
    if (!sameKind) throw std::runtime_error(fmt::format("{}: {} must be {}", file, key, KindOf(expected)));
    // Passing the key down builds the full path, which the errors print and the "remote.values"
    // exception is compared with.
    if (value.is_object()) CheckKinds(file, value, expected, key);
  }
}

}  // namespace

const AppSettings& AppSettings::Current() { return Overridden() ? *Overridden() : BuiltIn(); }

void AppSettings::Override(std::string fileName, std::string_view text) {
  AppSettings over(std::move(fileName), text);
  // Runs before the emplace below, so a throw here changes nothing.
  CheckKinds(over.top->file, over.top->json, BuiltIn().top->json, "");
  Overridden().emplace(over, BuiltIn());
}

void AppSettings::ForgetOverride() { Overridden().reset(); }

AppSettings::AppSettings(std::string fileName, std::string_view text) {
  auto layer = std::make_shared<Layer>();
  layer->file = std::move(fileName);
  try {
    layer->json = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    // The parser's own message quotes the text, which may be a token.
    throw std::runtime_error(fmt::format("{} is not valid JSON at byte {}", layer->file, error.byte));
  }
  // A bare list or number is valid JSON too, but has no names to look up.
  if (!layer->json.is_object()) throw std::runtime_error(fmt::format("{} must hold an object", layer->file));
  top = std::move(layer);
}

AppSettings::AppSettings(const AppSettings& over, const AppSettings& under) {
  // Copies the one layer of `over`, because a stored layer is const and needs a new `under`. The
  // lower chain is shared, not copied.
  auto layer = std::make_shared<Layer>(*over.top);
  layer->under = under.top;
  top = std::move(layer);
}

bool AppSettings::Has(std::string_view key) const {
  const nlohmann::json::json_pointer pointer = PointerTo(key);
  for (const Layer* layer = top.get(); layer; layer = layer->under.get()) {
    // True for a whole section or a null as well; the kind of the value matters only in Get.
    if (layer->json.contains(pointer)) return true;
  }
  return false;
}

const std::string& AppSettings::FileOf(std::string_view key) const {
  const nlohmann::json::json_pointer pointer = PointerTo(key);
  for (const Layer* layer = top.get(); layer; layer = layer->under.get()) {
    if (layer->json.contains(pointer)) return layer->file;
  }
  return top->file;
}

// The topmost layer that has the key decides alone: a value of the wrong kind there throws and
// does not fall back to the layer below.
template <class T>
T AppSettings::Get(std::string_view key) const {
  const nlohmann::json::json_pointer pointer = PointerTo(key);
  const Layer* layer = top.get();
  while (layer && !layer->json.contains(pointer)) layer = layer->under.get();
  if (!layer) throw std::runtime_error(fmt::format("{}: {} is missing", top->file, key));

  const nlohmann::json& value = layer->json.at(pointer);
  const std::string& file = layer->file;
  if constexpr (std::is_same_v<T, std::string>) {
    if (value.is_string()) return value.get<T>();
    throw std::runtime_error(fmt::format("{}: {} must be a text", file, key));
  } else if constexpr (std::is_same_v<T, bool>) {
    if (value.is_boolean()) return value.get<T>();
    throw std::runtime_error(fmt::format("{}: {} must be true or false", file, key));
  } else if constexpr (std::is_same_v<T, double>) {
    // Whole numbers pass too, so 2 reads as 2.0.
    if (value.is_number()) return value.get<T>();
    throw std::runtime_error(fmt::format("{}: {} must be a number", file, key));
  } else {
    // Reading as int may cut a large number, and the comparison then notices: 3000000000 does not
    // survive the round trip and is refused.
    if (value.is_number_integer() && value == value.get<int>()) return value.get<T>();
    throw std::runtime_error(fmt::format("{}: {} must be a whole number", file, key));
  }
}

// The body of Get is visible only in this file, so other files can link just these four types; a
// new one needs its own line here.
template std::string AppSettings::Get(std::string_view) const;
template int AppSettings::Get(std::string_view) const;
template bool AppSettings::Get(std::string_view) const;
template double AppSettings::Get(std::string_view) const;

}  // namespace quillory
