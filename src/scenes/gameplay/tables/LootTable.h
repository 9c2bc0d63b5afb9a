#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "art/kit/Shape.h"

namespace quillory {

struct LootEntry {
  std::string_view name;
  bool isCoins;
  int amount;        ///< Cash for coins, else tissues on the sale table.
  Shape (*model)();  ///< A find: see art/loot/Find.h, which also makes its picture.
};

struct LootLayer {
  float depth;             ///< Metres below the cell's floor.
  std::vector<int> drops;  ///< Indices into the catalogue, each as likely as the next.
};

/// Saved games hold indices into it: add at the end, and never reorder.
std::span<const LootEntry> LootCatalogue();
/// From the top down.
std::vector<LootLayer> LootLayers();
/// Throws when no entry has that model.
int LootIndex(Shape (*model)());

}  // namespace quillory
