/*
 * Reads the build file once, at the first Instance call, and serves the cached result from then
 * on. A runtime error while reading becomes an empty result, which callers see as a null pointer
 * and must test for.
 */
#include "services/update/BuidRuntimeInfo.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>

#include "engine/app/AppWide.h"
#include "engine/app/Log.h"
#include "engine/assets/Assets.h"
#include "services/AppSettings.h"

namespace quillory {
namespace {

constexpr const char* kFile = "BuildRuntimeInfoSettings.json";

AppWide<std::optional<BuidRuntimeInfo>> loaded;
AppWide<bool> isRead{false};

std::optional<BuidRuntimeInfo> Read() {
  try {
    const AppSettings file(fmt::format("assets/{}", kFile), ReadAsset(kFile));
    return BuidRuntimeInfo{.Version = file.Get<std::string>("Version"), .BuildId = file.Get<int>("BuildId")};
  } catch (const std::runtime_error& error) {
    Log::Error("no build information ({}): add assets/{} with its Version and BuildId", error.what(), kFile);
    return std::nullopt;
  }
}

}  // namespace

BuidRuntimeInfo* BuidRuntimeInfo::Instance() {
  if (!isRead) {
    // Kept apart from `loaded` so that a failed read counts as done too: later calls return null
    // without reading the file or logging again.
    isRead = true;
    loaded = Read();
  }
  return loaded ? &*loaded : nullptr;
}

}  // namespace quillory
