#pragma once

#include <utility>
#include <vector>

namespace quillory {

/// Saved records, each under its owner's running key. It is the owner who sees to it that no key repeats.
template <class Record>
using KeyedList = std::vector<std::pair<int, Record>>;

}  // namespace quillory
