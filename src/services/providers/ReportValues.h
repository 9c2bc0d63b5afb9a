#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quillory {

/// Texts by name, in the order in which they are sent.
using ReportValues = std::vector<std::pair<std::string, std::string>>;

}  // namespace quillory
