#pragma once

#include <string>

namespace quillory {

/// What the build knows of itself, from assets/BuildRuntimeInfoSettings.json.
struct BuidRuntimeInfo {
  /// Read at first use; empty, with an error line, when the file is missing or damaged.
  static BuidRuntimeInfo* Instance();

  std::string Version;
  int BuildId = 0;
};

}  // namespace quillory
