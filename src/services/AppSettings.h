#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace quillory {

/// The tokens, keys and limits that a build is given in assets/settings.json. Their values belong in no log.
class AppSettings {
 public:
  static const AppSettings& Current();

  /// Throws when `text` is not JSON.
  AppSettings(std::string fileName, std::string_view text);

  /// `key` is a path such as "attribution.eventToken", and T is std::string, int, bool or double. Throws, naming the
  /// file and the key, when the value is missing or is no T.
  template <class T>
  T Get(std::string_view key) const;

 private:
  struct Values;

  std::string file;
  std::shared_ptr<const Values> values;
};

}  // namespace quillory
