/*
 * Sells one tool upgrade; a refused payment returns false before the tool, the maxed mark or the
 * report is touched.
 */
#include "prison/trade/PurchaseAbleTool.h"

#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "prison/inmates/PrisonerController.h"
#include "prison/tools/ToolsManager.h"
#include "prison/trade/UpgradeSale.h"

namespace quillory {

bool PurchaseAbleTool::OnPurchased() {
  if (!UpgradeSale::Pay(*this, UpgradeSale::RefusalSlot::Top)) return false;
  ToolsManager& tools = *Registry().ToolsManager;
  tools.HideTool(false);
  tools.UpgradeTool();
  // Tested after UpgradeTool, so that the purchase of the last level can leave the mark.
  UpgradeSale::MarkMaxedAt(PrisonerUpgradeType::Tool, PrefsManager::currentTool, prisonerController->maxUpdateIndex);
  UpgradeSale::ReportSpend("InmateTool");
  return true;
}

}  // namespace quillory
