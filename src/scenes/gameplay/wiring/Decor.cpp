#include "scenes/gameplay/wiring/Decor.h"

#include <fmt/format.h>

#include <array>
#include <memory>

#include "art/furniture/Decor.h"
#include "art/furniture/Posters.h"
#include "art/furniture/Tables.h"
#include "art/kit/Solids.h"
#include "art/ui/Controls.h"
#include "art/ui/Icons.h"
#include "core/interaction/GameplayCanvas.h"
#include "core/panels/UICanvases.h"
#include "core/registry/ReferenceManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "prison/decor/Decor.h"
#include "prison/decor/DecorInteractable.h"
#include "prison/decor/DecorManager.h"
#include "prison/decor/FurnitureMesh.h"
#include "prison/decor/PlacementComponents.h"
#include "prison/decor/PlacementGrid.h"
#include "prison/decor/PlacementManager.h"
#include "prison/decor/PurchaseAbleDecor.h"
#include "prison/decor/PurchaseInteractable.h"
#include "prison/decor/PurchaseManager.h"
#include "prison/decor/SellFurnitureCanvas.h"
#include "prison/merchant/MerchantManager.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/hud/HudLayout.h"
#include "scenes/gameplay/panels/SellFurniturePanel.h"
#include "scenes/gameplay/rooms/CellBlock.h"
#include "scenes/gameplay/wiring/Interaction.h"

namespace quillory {
namespace {

using namespace HudLayout;

MaterialPtr GridMaterial(Color color) {
  return std::make_shared<Material>(Material{.tint = color, .blend = Blend::Transparent, .isLit = false});
}

/// Round, with its icon; `place` is on the screen, and a button under another is put where its place is relative to
/// that one's.
Button& AddPlacingButton(SceneObject& parent, std::string name, const Sprite& picture, Role role,
                         const HudLayout::Place& place, const HudLayout::Place* under = nullptr) {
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

constexpr float kReach = 3;  ///< Metres from the eyes to a display.

/// A kind of decor: its display in the warehouse and the piece that it sells.
struct Kind {
  const char* name;
  const char* info;
  int key;
  const char* soldFlag;
  float price;
  float sellPrice;
  int guardMinutes;
  Shape (*model)();
  Vec3 size;  ///< Its box, standing on the origin; a poster's is centred on it.
  bool snaps;
  bool poster;
};

const std::array<Kind, 4> kKinds{{
    {"Beach Poster",
     "Sunshine on your cell wall.",
     101,
     "DecorSold_Poster",
     30,
     15,
     20,
     BeachPoster,
     {0.66f, 0.9f, 0.04f},
     false,
     true},
    {"Small Table", "A sturdy table to put things on.", 102, "DecorSold_Table", 60, 30, 40, SmallTable, kSmallTableSize,
     false, false},
    {"Desk Lamp", "A warm light; it stands on a table.", 103, "DecorSold_Lamp", 40, 20, 25, ShadedLamp, kShadedLampSize,
     true, false},
    {"Potted Plant", "A bit of green in a grey place.", 104, "DecorSold_Plant", 50, 25, 30, PottedPlant,
     kPottedPlantSize, false, false},
}};

constexpr float kPosterHeight = 0.9f;  ///< Of a poster's middle above the floor while it is held.
constexpr float kOverlapLift = 0.03f;  ///< The footprint's box stops short of the floor or table it stands on.

Vec3 CentreOf(const Kind& kind) { return kind.poster ? kZero : kUp * (kind.size.y / 2); }

/// What a piece of `kind` builds into: its model and solid box on the furniture layer, the helpers shown while it is
/// held, and the point that picks it up.
void BuildPiece(SceneObject& piece, const Kind& kind, int index, const MaterialPtr& gridLook) {
  Decor& decor = piece.Add<Decor>();
  decor.myUniqueKey = kind.key;
  decor.isSoldPrefStr = kind.soldFlag;
  decor.decorName = kind.name;
  decor.myIndexInDecorManager = index;
  decor.decorPrice = kind.sellPrice;
  decor.guardTimerAddValue = kind.guardMinutes;
  decor.isPoster = kind.poster;
  decor.hasPlaceSnap = kind.snaps;
  decor.snapLayer = Layers::kFurniture;

  SceneObject& body = piece.AddChild("Body");
  MeshRenderer& look = body.Add<MeshRenderer>(kind.model().ToModel());
  body.Add<BoxCollider>(kind.size, CentreOf(kind));
  body.SetLayer(Layers::kFurniture);

  const Vec3 footprint{kind.size.x, 0.005f, std::max(kind.size.z, 0.2f)};
  SceneObject& ground = piece.AddChild("GroundGrid", kUp * 0.01f);
  ground.Add<MeshRenderer>(Box(footprint + Vec3(0.1f, 0, 0.1f), 0).MadeOf(gridLook).ToModel());
  ground.SetActive(false);
  decor.groundGrid = ground;

  SceneObject& helpers = piece.AddChild("Helpers");
  auto& components = helpers.Add<PlacementComponents>();
  components.furnitureMeshrenderers = {look};
  const Vec3 box = kind.size - Vec3(0.02f, kind.poster ? 0 : kOverlapLift, 0);
  components.placementFurnitureBounds =
      helpers.AddChild("Bounds", CentreOf(kind) + kUp * (kind.poster ? 0 : kOverlapLift / 2))
          .Add<MeshRenderer>(Model{{}, Bounds::Around({}, box)});
  auto& grid = helpers.AddChild("Grid", kUp * 0.015f).Add<PlacementGrid>();
  grid.groundGridMeshRend = grid.object.Add<MeshRenderer>(Box(footprint + Vec3(0.2f, 0, 0.2f), 0).ToModel());
  components.placementRackGrid = grid;
  components.placementRackYPos = kind.poster ? kPosterHeight : 0;
  helpers.SetActive(false);
  decor.placementComponents = components;

  SceneObject& point = piece.AddChild("Point");
  auto& collider = point.Add<BoxCollider>(kind.size + Vec3(0.04f), CentreOf(kind));
  auto& interactable = AddInteractionPoint<DecorInteractable>(point, Icons::Hand());
  interactable.decor = decor;
  interactable.furnitureMesh = point.Add<FurnitureMesh>();
  interactable.furnitureMesh->myCollider = collider;
  decor.decorInteractable = interactable;
}

/// On a plinth, or on the wall for a poster: the piece's model, for sale.
PurchaseAbleDecor& BuildDisplay(const Transform& spot, const Kind& kind, int index) {
  SceneObject& display = spot.object.AddChild(std::string(kind.name) + " Display", kind.poster ? kZero : kZero);
  display.Add<MeshRenderer>(kind.model().ToModel());
  display.Add<BoxCollider>(kind.size + Vec3(0.04f), CentreOf(kind));
  auto& offer = display.Add<PurchaseAbleDecor>();
  offer.name = kind.name;
  offer.info = kind.info;
  offer.infoAmount = fmt::format("+{} guard seconds", kind.guardMinutes);
  offer.price = kind.price;
  offer.guardTimerAddValue = kind.guardMinutes;
  offer.decorPrefab = index;
  offer.isSoldPrefStr = kind.soldFlag;
  auto& point = AddInteractionPoint<PurchaseInteractable>(display, Icons::Store());
  point.purchaseAble = offer;
  point.picture = Icons::Store();
  point.raycastDetectionLength = kReach;
  return offer;
}

void BuildKinds(DecorManager& pieces, PurchaseManager& shop, const Warehouse& warehouse) {
  const MaterialPtr gridLook = GridMaterial(Color(1, 1, 1, 0.3f));
  int plinth = 0;
  for (int index = 0; index < std::ssize(kKinds); ++index) {
    const Kind& kind = kKinds[index];
    pieces.allDecorPrefabs.emplace_back(
        kind.name, [&kind, index, gridLook](SceneObject& piece) { BuildPiece(piece, kind, index, gridLook); });
    const Transform& spot = kind.poster ? *warehouse.wallDisplays.at(0) : *warehouse.displays.at(plinth++);
    shop.reSaleableDecors.emplace_back(BuildDisplay(spot, kind, index));
  }
}

}  // namespace

void BuildDecor(SceneObject& root, ReferenceManager& registry, UICanvases& canvases, const CellBlock& rooms) {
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
  BuildKinds(pieces, shop, rooms.warehouse);

  SellFurnitureCanvas& sell = BuildSellFurniturePanel(canvases);
  BuildPlacingButtons(placement, sell, canvases.gameplayCanvas->object);

  registry.PlacementManager = placement;
  registry.PurchaseManager = shop;
  registry.DecorManager = pieces;
}

}  // namespace quillory
