#pragma once

#include <string>

#include "core/state/PrisonerUpgradeType.h"

namespace quillory {

class PurchaseAble;

/// What every inmate's upgrade does alike when it is bought for tissues.
namespace UpgradeSale {

enum class RefusalSlot { Top, Warning };

/// Takes the discounted price and keeps it in `GameConstants::currentPayCost`, or refuses in red and takes nothing.
bool Pay(const PurchaseAble& offer, RefusalSlot slot);
/// Its key exists from the purchase of the last level on, for good.
std::string MaxReachedKey(PrisonerUpgradeType type);
bool IsMaxed(PrisonerUpgradeType type);
/// Marks the upgrade as maxed once `level` has come to `maxLevel`.
void MarkMaxedAt(PrisonerUpgradeType type, int level, int maxLevel);
/// The tissues just paid.
void ReportSpend(const std::string& sink);

}  // namespace UpgradeSale
}  // namespace quillory
