#include "prison/merchant/CommodePurchaseable.h"

#include "core/hints/HintCanvas.h"
#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "prison/merchant/SkinsManager.h"
#include "services/reporting/Reports.h"

namespace quillory {

bool CommodePurchaseable::OnPurchased() {
  const Ref<SkinsManager>& skins = Registry().SkinsManager;
  if (PrefsManager::playerCash < price || !skins || !skins->CheckSkinLength(thisSkinType)) {
    Registry().UICanvases->hintCanvas->ShowRedHint("Not enough cash!");
    return false;
  }
  // The next level's price takes this one's place below, so what was paid is kept for the report.
  const int paid = static_cast<int>(price);
  // The goods first: paying flushes them with it.
  PrefsManager::SetSkinType(thisSkinType, PrefsManager::GetSkinType(thisSkinType) + 1);
  PrefsManager::playerCash -= price;
  EventManager::DoOnPurchaseSkin(thisSkinType);
  Registry().InteractionManager->ResetRaycast();
  ReportSpend(paid, Money::Cash, "CommodePurchase");
  return true;
}

}  // namespace quillory
