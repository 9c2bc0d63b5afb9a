#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace quillory {

/// The tokens, keys, links and provider choices that a build is given in assets/settings.json, and that a file of
/// the player's may override value by value. Their values belong in no log.
class AppSettings {
 public:
  /// The built-in settings, under those of the overriding file when there is one.
  static const AppSettings& Current();
  /// Puts the settings of `text`, read from `fileName`, over the built-in ones for the rest of the process. Throws,
  /// naming the file, when it is not JSON, and naming the key too when a value is of another kind than the built-in.
  static void Override(std::string fileName, std::string_view text);
  static void ForgetOverride();

  /// Throws when `text` is not JSON.
  AppSettings(std::string fileName, std::string_view text);
  /// The values of `over` where it has them, else those of `under`.
  AppSettings(const AppSettings& over, const AppSettings& under);

  /// `key` is a path such as "attribution.eventToken", and T is std::string, int, bool or double. Throws, naming the
  /// file and the key, when the value is missing or is no T.
  template <class T>
  T Get(std::string_view key) const;
  bool Has(std::string_view key) const;
  /// The file that `key` is read from, for the errors about its value: the first that has it, else the top one.
  const std::string& FileOf(std::string_view key) const;

 private:
  struct Layer;

  std::shared_ptr<const Layer> top;
};

}  // namespace quillory
