#pragma once

#include <string>
#include <vector>

#include "core/state/Difficulty.h"

namespace quillory {

/// Whole numbers from `x` to `y`, both included.
struct WholeRange {
  int x = 0;
  int y = 0;

  bool Holds(int value) const { return x <= value && value <= y; }
};

/// A row of the entry-fee table: stakes in `tissueRange` cost `cashValue` cash to play.
struct CashOnTissues {
  WholeRange tissueRange;
  int cashValue = 0;
};

/// min <= value <= max.
bool IsInRange(int value, int min, int max);
/// The fee of the first row, in list order, that holds the stake; 0 when none does, which plays for free.
int FeeFor(const std::vector<CashOnTissues>& table, int stake);
/// Easy inside `easy`, else Medium inside `medium`, else Hard.
Difficulty DifficultyFor(int stake, WholeRange easy, WholeRange medium);
/// The stake as the bet panel shows it: two digits below 10, and red when the tissues do not cover it.
std::string StakeText(int stake, bool hasEnoughTissues);
/// "PLAY", or "PLAY (" the fee with a leading 0 and the cash sign ")", the fee red when the cash does not cover it.
std::string PlayButtonText(int fee, bool hasEnoughCash);

}  // namespace quillory
