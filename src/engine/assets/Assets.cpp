/*
 * Finds assets in a table compiled into the program by comparing paths one after another; the
 * views it returns stay valid until the process ends.
 */
#include "engine/assets/Assets.h"

#include <fmt/format.h>

#include <stdexcept>

namespace quillory {
namespace {

constexpr Asset kAssets[] = {
#include "AssetTable.inc"
};

}  // namespace

std::span<const Asset> AllAssets() { return kAssets; }

std::string_view ReadAsset(std::string_view path) {
  for (const Asset& asset : kAssets) {
    if (asset.path == path) return asset.bytes;
  }
  throw std::invalid_argument(fmt::format("there is no asset {}", path));
}

}  // namespace quillory
