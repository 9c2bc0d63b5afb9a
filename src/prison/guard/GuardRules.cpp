/*
 * Decides, from plain values alone, what an inspection has found and what a sale cut short still
 * owes.
 */
#include "prison/guard/GuardRules.h"

#include <algorithm>

namespace quillory {

CaughtReason ReasonOf(const Findings& findings) {
  if (findings.carpetOpen) return CaughtReason::CarpetOpen;
  if (findings.toolInHand) return CaughtReason::ToolInHand;
  if (findings.dirtPresent) return CaughtReason::DirtPresent;
  if (findings.outOfCell) return CaughtReason::NotInCell;
  return CaughtReason::None;
}

int TissuesOwed(SaleStage stage, SaleEnd end, const SaleSums& sums) {
  switch (stage) {
    case SaleStage::None:
      return 0;
    case SaleStage::Counting:
      // With 12 counted and a baseline of 20, 8 are owed; a baseline below the count gives 0, not
      // a negative payment.
      return end == SaleEnd::Arrest ? 0 : std::max(sums.baseline - sums.counted, 0);
    case SaleStage::Negotiating:
      return sums.baseline;
    case SaleStage::HeldOut:
      return sums.price;
  }
  return 0;
}

}  // namespace quillory
