#include "scenes/gameplay/tables/BossQuestTable.h"

#include "art/loot/Junk.h"
#include "art/loot/Keepsakes.h"
#include "art/loot/Relics.h"

namespace quillory {

std::span<const BossQuestRow> BossQuestTable() {
  using namespace Finds;
  // With the first tools an item turns up every fourth swing, so the first quest takes about eight.
  static constexpr BossQuestRow kRows[] = {
      {RubberDuck, 2}, {OldKey, 2}, {Harmonica, 3}, {SheriffBadge, 3}, {PocketWatch, 4}, {Scroll, 4}, {HornedHelmet, 5},
  };
  return kRows;
}

}  // namespace quillory
