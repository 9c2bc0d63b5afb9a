/*
 * Formats the texts for an item's name and worth and for the depth.
 */
#include "prison/loot/LootTexts.h"

#include <fmt/format.h>

#include "prison/loot/ItemScriptables.h"

namespace quillory {

// An amount of 5 is shown as 05.
std::string ItemLabel(const ItemCollection& item) {
  return fmt::format("{} ( <color=yellow>{:02}</color> {} )", item.itemNameToDisplay, item.amount,
                     item.itemType == ItemType::Coins ? "<sprite=1>" : "<sprite=0>");
}

std::string DepthText(float metres) { return fmt::format("{:.2f}", Round(metres * 100) * 0.01f); }

}  // namespace quillory
