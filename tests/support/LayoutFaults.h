#pragma once

#include <string>
#include <vector>

namespace quillory {

/// A line for each showing label that overflows, and for each showing control that is off the safe area, under 9 % of
/// the screen's height or overlapping another. Ask once things have come to rest:
/// `EXPECT_THAT(LayoutFaults(), IsEmpty())`.
std::vector<std::string> LayoutFaults();

}  // namespace quillory
