/*
 * Shows the commode level the player owns in the cell and the one after it on the warehouse
 * display. The stored skin type is the level index; a purchase raises it and then announces the
 * skin, which brings `ShowInteractable` back to redraw both commodes and price the next offer.
 */
#include "prison/merchant/SkinsManager.h"

#include "core/interaction/Interactable.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "prison/merchant/CommodePurchaseable.h"

namespace quillory {
namespace {

/// Shows the object of `level` alone, and outlines the point with it. False when there is no such level.
bool ShowLevel(InteractableDetails& details, int level, SkinDetails& shown) {
  // Everything is hidden before the range check, so a level outside the table leaves no object
  // showing and `shown` as it was.
  for (const SkinDetails& each : details.allCommodeDetails) each.mainCommode->SetActive(false);
  if (level < 0 || level >= std::ssize(details.allCommodeDetails)) return false;
  shown = details.allCommodeDetails[level];
  shown.mainCommode->SetActive(true);
  details.thisInteractable->outlineState = shown.mainCommodeOutline;
  return true;
}

}  // namespace

void SkinsManager::OnStart() {
  EventManager::OnPurchaseSkin.Subscribe(*this, &SkinsManager::ShowInteractable);
  // The answer goes back to whoever raised the event through the `left` reference.
  EventManager::CheckForSkin.Subscribe(*this, [this](SkinType type, bool& left) { left = CheckSkinLength(type); });
  ShowInteractable(SkinType::Commode);
}

void SkinsManager::ShowInteractable(SkinType type) {
  if (type != SkinType::Commode) return;
  const int level = PrefsManager::GetSkinType(type);
  ShowLevel(mainCommodeInter, level, mainCommodeDetails);
  // The display runs one level ahead. With four levels, owning index 3 asks for index 4, which
  // fails, and the whole display is switched off.
  if (!ShowLevel(warehouseCommodeInter, level + 1, warehouseCommodeDetails)) {
    warehouseCommodeInter.thisInteractable->object.SetActive(false);
    return;
  }
  // Back on show after a debug shuffle that starts the levels over.
  warehouseCommodeInter.thisInteractable->object.SetActive(true);
  CommodePurchaseable& offer = *warehouseCommodeInter.commodePurchase;
  offer.name = warehouseCommodeDetails.name;
  // Priced by the level owned, not the one on offer: at level 0 the offer, level 1, costs 0 * 25 +
  // 50 = 50, and at level 1 the next costs 75.
  offer.price = static_cast<float>(level * kPriceStep + kFirstPrice);
}

bool SkinsManager::CheckSkinLength(SkinType type) const {
  // With four levels, owning index 2 leaves one to buy (3 < 4) and owning index 3 leaves none.
  return PrefsManager::GetSkinType(type) + 1 < std::ssize(warehouseCommodeInter.allCommodeDetails);
}

}  // namespace quillory
