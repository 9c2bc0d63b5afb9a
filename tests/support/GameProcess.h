#pragma once

#include <filesystem>

#include "support/ChildProcess.h"

namespace quillory {

/// The real game binary, which lies beside the test's.
class GameProcess : public ChildProcess {
 public:
  explicit GameProcess(std::vector<std::string> arguments, const Environment& environment = {})
      : ChildProcess(std::filesystem::read_symlink("/proc/self/exe").replace_filename("quillory"), std::move(arguments),
                     environment) {}
};

}  // namespace quillory
