#pragma once

#include <fmt/format.h>

#include <string>

namespace quillory {

/// 5 is "05".
inline std::string ToDualDigit(int value) { return fmt::format("{:02}", value); }

}  // namespace quillory
