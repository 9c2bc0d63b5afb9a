#pragma once

#include <span>

#include "art/kit/Shape.h"

namespace quillory {

struct BossQuestRow {
  Shape (*model)();     ///< A collectable of the loot table.
  int dropsUntilFound;  ///< Of the item drops after the quest is taken: every n-th is the wanted item.
};

/// Cash for the first quest, and how much more each later one pays.
inline constexpr int kBossFirstPay = 10;
inline constexpr int kBossPayStep = 5;

/// The boss's quests in order; after the last he starts again with the first. A saved game holds a quest's place in
/// this list, so add at the end.
std::span<const BossQuestRow> BossQuestTable();

}  // namespace quillory
