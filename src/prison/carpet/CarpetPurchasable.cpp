/*
 * Sells the carpet one level at a time. The stored skin type is the level that lies in the cell,
 * and the display shows the level after it. Start and a purchase run the same refresh: hide the
 * display if nothing is left to buy, dress both carpets, set the next price and name, and let the
 * carpet take up its new values.
 */
#include "prison/carpet/CarpetPurchasable.h"

#include "core/hints/HintCanvas.h"
#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "engine/render/MeshRenderer.h"
#include "prison/carpet/CarpetInteractable.h"
#include "prison/decor/PurchaseInteractable.h"
#include "services/reporting/Reports.h"

namespace quillory {
namespace {

// Works on a copy of the model and hands it back with every part in the new material. A null
// material leaves the carpet as it is.
void Dress(MeshRenderer& carpet, const MaterialPtr& material) {
  if (!material) return;
  Model model = carpet.GetModel();
  for (Model::Part& part : model.parts) part.material = material;
  carpet.SetModel(std::move(model));
}

}  // namespace

void CarpetPurchasable::OnStart() {
  CheckThisObj();
  CheckSkin();
  carpetInteractable->SetValue();
}

void CarpetPurchasable::CheckThisObj() {
  const int level = PrefsManager::GetSkinType(thisSkinType);
  // With three levels, level 1 still has level 2 to sell; at level 2, 3 >= 3 hides the display.
  if (level + 1 >= std::ssize(carpetSkinDetails.thisCarpetInfo)) object.SetActive(false);
}

void CarpetPurchasable::CheckSkin() {
  const int level = PrefsManager::GetSkinType(thisSkinType);
  const std::vector<CarpetInfo>& levels = carpetSkinDetails.thisCarpetInfo;
  // A level past the table keeps the carpet that lies there.
  if (level < 0 || level >= std::ssize(levels)) return;
  currentCarpetInfo = levels[level];
  if (carpetSkinDetails.cellCarpetRend) Dress(*carpetSkinDetails.cellCarpetRend, levels[level].rendererMaterial);
  // At the last level the cell has been dressed, but price and name keep their old values.
  if (level + 1 >= std::ssize(levels)) return;
  if (carpetSkinDetails.warehouseCarpetRend) {
    Dress(*carpetSkinDetails.warehouseCarpetRend, levels[level + 1].rendererMaterial);
  }
  UpdatePrice(levels[level + 1]);
}

void CarpetPurchasable::UpdatePrice(const CarpetInfo& next) {
  price = static_cast<float>(next.price);
  name = next.name;
  carpetPurchaseInteractable->UpdatePrice();
}

bool CarpetPurchasable::OnPurchased() {
  if (PrefsManager::playerCash < price) {
    Registry().UICanvases->hintCanvas->ShowRedHint("Not enough cash!");
    return false;
  }
  // The next level's price takes this one's place below, so what was paid is kept for the report.
  const int paid = static_cast<int>(price);
  // The goods first: paying flushes them with it.
  PrefsManager::SetSkinType(thisSkinType, PrefsManager::GetSkinType(thisSkinType) + 1);
  PrefsManager::playerCash -= price;
  // Both checks read the stored level, so they must come after it has been raised.
  CheckThisObj();
  CheckSkin();
  carpetInteractable->SetValue();
  Registry().InteractionManager->ResetRaycast();
  ReportSpend(paid, Money::Cash, "CarpetPurchase");
  return true;
}

}  // namespace quillory
