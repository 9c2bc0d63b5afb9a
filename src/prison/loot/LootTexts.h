#pragma once

#include <string>

namespace quillory {

struct ItemCollection;

/// The name and the worth, with the picture of tissues or of cash.
std::string ItemLabel(const ItemCollection& item);
/// "3.46".
std::string DepthText(float metres);

}  // namespace quillory
