/*
 * Works out a stake's fee and difficulty and writes both amounts as rich text for the bet panel,
 * with no state of its own.
 */
#include "minigames/MinigameRules.h"

#include <fmt/format.h>

namespace quillory {

bool IsInRange(int value, int min, int max) { return min <= value && value <= max; }

int FeeFor(const std::vector<CashOnTissues>& table, int stake) {
  // Where rows overlap the earlier one wins: with 1 to 5 costing 10 and 5 to 9 costing 20, a stake
  // of 5 costs 10.
  for (const CashOnTissues& row : table) {
    if (row.tissueRange.Holds(stake)) return row.cashValue;
  }
  return 0;
}

Difficulty DifficultyFor(int stake, WholeRange easy, WholeRange medium) {
  if (easy.Holds(stake)) return Difficulty::Easy;
  if (medium.Holds(stake)) return Difficulty::Medium;
  return Difficulty::Hard;
}

std::string StakeText(int stake, bool hasEnoughTissues) {
  const std::string text = stake < 10 ? fmt::format("0{}", stake) : std::to_string(stake);
  return hasEnoughTissues ? text : "<color=red>" + text + "</color>";
}

std::string PlayButtonText(int fee, bool hasEnoughCash) {
  if (fee <= 0) return "PLAY";
  // The fee always gets its leading 0, unlike the stake.
  const std::string amount = hasEnoughCash ? fmt::format("0{}", fee) : fmt::format("<color=red>0{}</color>", fee);
  // A fee of 5 gives 05 and a fee of 25 gives 025.
  return "PLAY (" + amount + " <sprite=1>)";
}

}  // namespace quillory
