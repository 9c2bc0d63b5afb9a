#pragma once

#include "core/registry/ReferenceManager.h"

namespace quillory {

struct CellBlock;

/// The sale table in the player's cell, where the guard at the cell front buys what lies on it, and the haggling panel.
void BuildTable(SceneObject& root, ReferenceManager& registry, const CellBlock& rooms);

}  // namespace quillory
