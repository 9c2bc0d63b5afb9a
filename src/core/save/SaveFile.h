#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/save/SaveJson.h"

namespace quillory {

/// Writes a line about the save files to the error log.
void SendDebug(std::string_view text);

/// One JSON file in the data folder, and the words that the log has for it; where it has none, nothing is logged.
/// No operation throws. A failed save leaves the old file, and a file that cannot be read is set aside.
struct SaveFile {
  std::string name;
  std::string_view savedAs;  ///< "Saved ... JSON file".
  std::string_view deletedAs = savedAs;
  std::string whenMissing;
  std::string_view whenBlank;
  std::string_view whenInvalid;
  std::string_view beforeParseError;

  std::filesystem::path Path() const;

  template <class Content>
  void Save(const Content& content, bool isDebug) const {
    Write(ToSaveJson(content), isDebug);
  }

  /// Nothing when the file is missing, blank or unreadable.
  template <class Content>
  std::optional<Content> Load(bool isDebug) const {
    std::optional<Content> content;
    Read([&](std::string_view text) { content = FromSaveJson<Content>(text); }, isDebug);
    return content;
  }

  void Delete(bool isDebug) const;

  void Write(std::string_view text, bool isDebug) const;
  void Read(const std::function<void(std::string_view)>& parse, bool isDebug) const;
};

}  // namespace quillory
