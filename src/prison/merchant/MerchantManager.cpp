/*
 * Applies the stored cell size to the scene and sells the next one. `CurrentSize` turns the stored
 * number into a table index that the other methods build on. `Init` picks the current and next
 * sizes and writes them to the panel, while `InitCellExpansion` moves the wall and the decor
 * boxes. A purchase stores the new size first and then runs both again, so the panel and the scene
 * follow from what is stored.
 */
#include "prison/merchant/MerchantManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/hints/HintCanvas.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "prison/decor/PlacementManager.h"
#include "prison/inmates/PrisonersManager.h"
#include "prison/merchant/CellExpansion.h"
#include "prison/merchant/MerchantUICanvas.h"
#include "services/reporting/Reports.h"

namespace quillory {
namespace {

constexpr float kSnapDelay = 0.5f;  ///< Real seconds for the wall to stand where it now belongs.

// Changes depth alone; the box keeps its x and y in both position and scale.
void SetLocalZ(Transform& box, float z, float zScale) {
  const Vec3 position = box.LocalPosition();
  box.SetLocalPosition({position.x, position.y, z});
  const Vec3 scale = box.LocalScale();
  box.SetLocalScale({scale.x, scale.y, zScale});
}

}  // namespace

void MerchantManager::OnStart() {
  // The decor placement's two boxes, where it has them; otherwise the scene's.
  if (const Ref<PlacementManager>& placement = Registry().PlacementManager) {
    confinedAreaCell = placement->confinedAreaCell;
    if (placement->posterConfinementGO) confinedAreaCellPoster = placement->posterConfinementGO->transform;
  }
  // This needs the boxes chosen above, because it resizes them for the stored size.
  InitCellExpansion();
}

int MerchantManager::CurrentSize() const {
  // A stored level from a damaged or tampered store stands for the nearest size there is.
  return std::clamp(static_cast<int>(PrefsManager::currentExpansionNum), 0,
                    static_cast<int>(std::ssize(allCellExpansions)) - 1);
}

// With four sizes, index 2 still has a successor (3 < 4), while index 3 is the last.
bool MerchantManager::IsMaxedOut() const { return CurrentSize() + 1 >= std::ssize(allCellExpansions); }

void MerchantManager::InitCellExpansion() const {
  const CellExpansion& size = *allCellExpansions.at(CurrentSize());
  const Vec3 wall = cellBackWall->LocalPosition();
  cellBackWall->SetPosition({wall.x, wall.y, size.cellBackWallPosZ});
  // A wall merged with the models that never move would still be drawn where it stood: its models, given anew, are
  // merged again where it stands.
  for (MeshRenderer* part : cellBackWall->object.FindAllInChildren<MeshRenderer>()) {
    if (part->IsStatic()) part->SetModel(part->GetModel());
  }
  SetLocalZ(*confinedAreaCell, size.placeConfinementBound_ZPos, size.placeConfinementBound_ZScale);
  SetLocalZ(*confinedAreaCellPoster, size.placeConfinementBoundPoster_ZPos, size.placeConfinementBoundPoster_ZScale);
}

// It switches the buttons only towards the maxed-out state. `MerchantUICanvas::Init` sets them
// back to the buying state before it calls this, while a purchase calls it directly, which is
// enough since sizes only go up there.
void MerchantManager::Init() {
  const MerchantUICanvas& panel = *Registry().UICanvases->merchantUICanvas;
  const int current = CurrentSize();
  currentCellExp = allCellExpansions.at(current);
  panel.currentCellLevel->SetText(fmt::format("{}", currentCellExp->expIndex));
  if (IsMaxedOut()) {
    // Cleared so that `BuyExpansion` finds nothing to sell.
    lockedCellExp = {};
    panel.buyBtn->object.SetActive(false);
    panel.maxedOutBtn->SetActive(true);
    panel.expImage->sprite = currentCellExp->expImgSprite;
    return;
  }
  lockedCellExp = allCellExpansions[current + 1];
  panel.priceText->SetText(fmt::format("$ {}", lockedCellExp->expPrice));
  panel.respectAmountText->SetText(fmt::format("{}%", lockedCellExp->expPrisonRespect));
  panel.expImage->sprite = lockedCellExp->expImgSprite;
}

void MerchantManager::BuyExpansion() {
  UICanvases& canvases = *Registry().UICanvases;
  canvases.VibrateAndSoundBttn(true);
  // Empty at the largest size, and also until `Init` has run for the first time.
  if (!lockedCellExp) return;
  // Copied now because `Init` below moves `lockedCellExp` on. When size 1 is bought, it points to
  // size 2 by the time the spend is reported, and the report must carry the price of size 1.
  const int price = lockedCellExp->expPrice;
  if (PrefsManager::playerCash < static_cast<float>(price)) return canvases.hintCanvas->ShowRedHint("Not enough cash!");

  // The goods first: paying flushes them with it.
  PrefsManager::prisonRespect = lockedCellExp->expPrisonRespect;
  // Counts from the clamped size, so a stored number out of range is replaced by a valid one here.
  PrefsManager::currentExpansionNum = CurrentSize() + 1;
  PrefsManager::playerCash -= static_cast<float>(price);
  // Follows the new respect, which is the percentage taken off the inmates' upgrades.
  if (const Ref<PrisonersManager>& prisoners = Registry().PrisonersManager) prisoners->CalculateDiscountedPrices();
  Init();
  InitCellExpansion();
  // The wait runs in real seconds because the open panel holds game time at zero. A further
  // purchase within that half second starts the wait anew.
  snapRoutine.Restart(*this, SnapDecorToGround());
  ReportSpend(price, Money::Cash, "CellExpansion");
  onExpansionBought.Raise();
}

Routine MerchantManager::SnapDecorToGround() {
  co_await RealSeconds(kSnapDelay);
  // Looked up after the wait, so the placement used is the one registered at that moment.
  if (const Ref<PlacementManager>& placement = Registry().PlacementManager) placement->PlaceSnappedToGround_2();
}

}  // namespace quillory
