#include "scenes/gameplay/tables/LootTable.h"

#include <stdexcept>

#include "art/loot/Junk.h"
#include "art/loot/Money.h"

namespace quillory {
namespace {

using namespace Finds;

constexpr LootEntry kCatalogue[] = {
    {"Coin", true, 2, Coin},        {"Coin Stack", true, 5, CoinStack},  {"Roll of Notes", true, 10, Banknotes},
    {"Fat Purse", true, 20, Purse}, {"Bottle Cap", false, 2, BottleCap}, {"Bone", false, 2, Bone},
};

LootLayer Stratum(float depth, std::initializer_list<Shape (*)()> models) {
  LootLayer layer{depth, {}};
  for (const auto model : models) layer.drops.push_back(LootIndex(model));
  return layer;
}

}  // namespace

std::span<const LootEntry> LootCatalogue() { return kCatalogue; }

std::vector<LootLayer> LootLayers() {
  return {
      Stratum(0.5f, {BottleCap, Bone, Bone, Coin}),
      Stratum(1.5f, {BottleCap, Bone, Bone, CoinStack}),
  };
}

int LootIndex(Shape (*model)()) {
  const auto* entry = std::ranges::find(kCatalogue, model, &LootEntry::model);
  if (entry == std::end(kCatalogue)) throw std::invalid_argument("The model is not in the loot catalogue");
  return static_cast<int>(entry - kCatalogue);
}

}  // namespace quillory
