#pragma once

#include <vector>

#include "prison/loot/ItemScriptables.h"

namespace quillory {

/// The picture and the template of everything in the loot table, in its order.
std::vector<ItemScriptablesPtr> MakeCatalogue();

}  // namespace quillory
