#include "scenes/gameplay/wiring/Decor.h"

#include <memory>

#include "art/ui/Controls.h"
#include "art/ui/Icons.h"
#include "core/interaction/GameplayCanvas.h"
#include "core/panels/UICanvases.h"
#include "core/registry/ReferenceManager.h"
#include "engine/ui/Button.h"
#include "prison/decor/DecorManager.h"
#include "prison/decor/PlacementManager.h"
#include "prison/decor/PurchaseManager.h"
#include "prison/decor/SellFurnitureCanvas.h"
#include "prison/merchant/MerchantManager.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/hud/HudLayout.h"
#include "scenes/gameplay/panels/SellFurniturePanel.h"

namespace quillory {
namespace {

using namespace HudLayout;

MaterialPtr GridMaterial(Color color) {
  return std::make_shared<Material>(Material{.tint = color, .blend = Blend::Transparent, .isLit = false});
}

/// Round, with its icon; `place` is on the screen, and a button under another is put where its place is relative to
/// that one's.
Button& AddPlacingButton(SceneObject& parent, std::string name, const Sprite& picture, Role role, const Place& place,
                         const Place* under = nullptr) {
  Button& button = AddRoundButton(parent, picture, role, place.size.y).button;
  if (under) {
    button.rect.At(Anchor::kCenter, place.offset - under->offset, place.size);
  } else {
    place.Put(button.rect);
  }
  button.object.name = std::move(name);
  return button;
}

/// The place button, with the others under it so that they show while a piece is held and go away with it.
void BuildPlacingButtons(PlacementManager& placement, SellFurnitureCanvas& sell, SceneObject& hud) {
  Button& place = AddPlacingButton(hud, "PlaceDecor", Icons::Tick(), Role::Confirm, kPlaceDecorButton);
  SceneObject& under = place.object;
  placement.placeBttn = place;
  placement.rotateLeftBttn =
      AddPlacingButton(under, "RotateLeft", Icons::RotateLeft(), Role::Neutral, kRotateLeftButton, &kPlaceDecorButton);
  placement.rotateRightBttn = AddPlacingButton(under, "RotateRight", Icons::RotateRight(), Role::Neutral,
                                               kRotateRightButton, &kPlaceDecorButton);
  sell.cancelBttn =
      AddPlacingButton(under, "CancelDecor", Icons::Close(), Role::Danger, kCancelDecorButton, &kPlaceDecorButton);
  sell.sellBttn =
      AddPlacingButton(under, "SellDecor", Icons::Cash(), Role::Reward, kSellDecorButton, &kPlaceDecorButton);
  place.object.SetActive(false);
}

}  // namespace

void BuildDecor(SceneObject& root, ReferenceManager& registry, UICanvases& canvases) {
  SceneObject& decor = root.AddChild("Decor");
  auto& placement = decor.Add<PlacementManager>();
  const MerchantManager& merchant = *registry.MerchantManager;
  placement.confinedAreaCell = *merchant.confinedAreaCell;
  placement.posterConfinementGO = merchant.confinedAreaCellPoster->object;
  placement.snapLayer = Layers::kFurniture;
  placement.overlapMask = Layers::kFurniture;
  placement.validMat = GridMaterial(Color::Hex(0x56cc2e, 0.45f));
  placement.inValidMat = GridMaterial(Color::Hex(0xf5483f, 0.45f));
  placement.validColor = Color::Hex(0x8cf06a);
  placement.inValidColor = Color::Hex(0xff6a5e);

  auto& shop = decor.Add<PurchaseManager>();
  auto& pieces = decor.Add<DecorManager>();
  pieces.purchaseManager = shop;

  SellFurnitureCanvas& sell = BuildSellFurniturePanel(canvases);
  BuildPlacingButtons(placement, sell, canvases.gameplayCanvas->object);

  registry.PlacementManager = placement;
  registry.PurchaseManager = shop;
  registry.DecorManager = pieces;
}

}  // namespace quillory
