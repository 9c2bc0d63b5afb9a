#pragma once

#include <string>

namespace quillory {

/// The store page of this app: the settings' "links.store" with the package identifier in place of {}.
std::string StorePageLink();

}  // namespace quillory
