/*
 * Holds the payment, the maxed mark and the spend report that the upgrade offers share. Pay has to
 * succeed before ReportSpend is called, because the amount passes between them in
 * GameConstants::currentPayCost.
 */
#include "prison/trade/UpgradeSale.h"

#include "core/hints/HintCanvas.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/state/GameConstants.h"
#include "engine/storage/Preferences.h"
#include "prison/trade/PurchaseAble.h"
#include "services/reporting/Reports.h"

namespace quillory::UpgradeSale {
namespace {

constexpr const char* kRefusal = "Not enough tissues!";

}  // namespace

bool Pay(const PurchaseAble& offer, RefusalSlot slot) {
  // The exact price is enough: 30 tissues buy an offer at 30 and leave 0.
  if (PrefsManager::currency < offer.discountedPrice) {
    if (slot == RefusalSlot::Top) {
      EventManager::ShowTopHint(kRefusal, true, true);
    } else {
      Registry().UICanvases->hintCanvas->ShowWarningHint(kRefusal, true, true);
    }
    return false;
  }
  GameConstants::currentPayCost = offer.discountedPrice;
  PrefsManager::currency -= GameConstants::currentPayCost;
  return true;
}

std::string MaxReachedKey(PrisonerUpgradeType type) { return std::string(NameOf(type)) + "MaxReached"; }

// The key's presence is the mark; the stored 1 is not read.
bool IsMaxed(PrisonerUpgradeType type) { return Preferences::Current().HasKey(MaxReachedKey(type)); }

void MarkMaxedAt(PrisonerUpgradeType type, int level, int maxLevel) {
  // With a maxLevel of 5, level 4 writes nothing and level 5 writes the key.
  if (level >= maxLevel) Preferences::Current().SetInt(MaxReachedKey(type), 1);
}

void ReportSpend(const std::string& sink) {
  quillory::ReportSpend(GameConstants::currentPayCost, Money::Currency, sink);
}

}  // namespace quillory::UpgradeSale
