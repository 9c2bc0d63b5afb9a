#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// Whole files. Nothing here throws, and an operation that fails leaves the old data.
namespace quillory::Files {

/// True on success.
struct [[nodiscard]] Result {
  explicit operator bool() const { return error.empty(); }

  std::string error;  ///< One line that names the file and the cause.
};

struct [[nodiscard]] ReadResult : Result {
  std::string content;
};

bool Exists(const std::filesystem::path& file);
ReadResult Read(const std::filesystem::path& file);
/// Even after a crash the file holds either all of its old content or all of the new.
Result Replace(const std::filesystem::path& file, std::string_view content);
/// Succeeds also when there is no such file.
Result Delete(const std::filesystem::path& file);

/// Renames a file that cannot be read to the first free "<name>.unreadable-<n>" and logs one line with `reason`.
/// Files named like it plus one of `companionSuffixes` go with it.
Result SetAside(const std::filesystem::path& file, std::string_view reason,
                std::initializer_list<std::string_view> companionSuffixes = {});
/// The files that `SetAside` has moved since the app started, under their old names, first moved first.
const std::vector<std::filesystem::path>& SetAsideSoFar();

/// Adds `line` and a line break. A file that would pass `maxBytes` first loses its older half, in whole lines.
Result AppendLine(const std::filesystem::path& file, std::string_view line, uintmax_t maxBytes);

/// "quillory" in $XDG_DATA_HOME, or else in ~/.local/share; empty when neither is known.
std::filesystem::path DefaultDataFolder();
/// Makes the folder if need be and checks that files can be written in it.
Result PrepareFolder(const std::filesystem::path& folder);

}  // namespace quillory::Files
