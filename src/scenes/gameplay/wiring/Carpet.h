#pragma once

#include "core/registry/ReferenceManager.h"

namespace quillory {

struct MerchantStall;

/// The carpet over the hole in the floor of the player's cell.
void BuildCarpet(SceneObject& cell, ReferenceManager& registry);
/// The carpet's next weave on show on the merchant's second plinth, after `BuildCarpet`.
void BuildCarpetSkins(ReferenceManager& registry, const MerchantStall& stall);

}  // namespace quillory
