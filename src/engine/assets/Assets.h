#pragma once

#include <span>
#include <string_view>

namespace quillory {

/// A file below assets/, all of which are built into the program.
struct Asset {
  std::string_view path;  ///< "shaders/sky.frag".
  std::string_view bytes;
};

/// In the order of their paths.
std::span<const Asset> AllAssets();
/// Throws when there is no such file.
std::string_view ReadAsset(std::string_view path);

}  // namespace quillory
