#include "scenes/gameplay/wiring/Decor.h"

#include <fmt/format.h>

#include <array>
#include <memory>

#include "art/kit/Solids.h"
#include "art/ui/Controls.h"
#include "art/ui/Icons.h"
#include "core/interaction/GameplayCanvas.h"
#include "core/panels/UICanvases.h"
#include "core/player/PlayerController.h"
#include "core/registry/ReferenceManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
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
#include "scenes/gameplay/tables/DecorTable.h"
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

constexpr float kReach = 3;            ///< Metres from the eyes to a display.
constexpr float kPosterHeight = 0.9f;  ///< Of a poster's middle above the floor while it is held away from a wall.
constexpr float kOverlapLift = 0.03f;  ///< The footprint's box stops short of the floor or table it stands on.
constexpr float kOffLimitsTop = 1.2f;  ///< The fixed furniture keeps decor off up to this height, posters above it.
constexpr float kGridPitch = 0.25f;    ///< Metres between the lines of the grid over the fixed furniture.
const Layer kOffLimits = Layers::kZones;

Vec3 CentreOf(const DecorKind& kind) { return kind.hangs ? kZero : kUp * (kind.size.y / 2); }

/// What a piece of `kind` builds into: its model and solid box on the furniture layer, the helpers shown while it is
/// held, and the point that picks it up.
void BuildPiece(SceneObject& piece, const DecorKind& kind, int index, const MaterialPtr& gridLook) {
  Decor& decor = piece.Add<Decor>();
  decor.myUniqueKey = kind.key;
  decor.isSoldPrefStr = kind.soldFlag;
  decor.decorName = kind.name;
  decor.myIndexInDecorManager = index;
  decor.decorPrice = kind.sellPrice;
  decor.guardTimerAddValue = kind.guardSeconds;
  decor.isPoster = kind.hangs;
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
  const Vec3 box = kind.size - Vec3(0.02f, kind.hangs ? 0 : kOverlapLift, 0);
  components.placementFurnitureBounds =
      helpers.AddChild("Bounds", CentreOf(kind) + kUp * (kind.hangs ? 0 : kOverlapLift / 2))
          .Add<MeshRenderer>(Model{{}, Bounds::Around({}, box)});
  auto& grid = helpers.AddChild("Grid", kUp * 0.015f).Add<PlacementGrid>();
  grid.groundGridMeshRend = grid.object.Add<MeshRenderer>(Box(footprint + Vec3(0.2f, 0, 0.2f), 0).ToModel());
  // A hung piece has nothing under it to mark.
  if (kind.hangs) grid.object.SetActive(false);
  components.placementRackGrid = grid;
  components.placementRackYPos = kind.hangs ? kPosterHeight : 0;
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

/// On a plinth, or on the wall for a piece that hangs: the piece's model, for sale.
PurchaseAbleDecor& BuildDisplay(SceneObject& stock, const Transform& spot, const DecorKind& kind, int index) {
  // With the rest of the warehouse's stock, which is put out only while the warehouse is open.
  SceneObject& display = stock.AddChild(std::string(kind.name) + " Display");
  display.transform.SetPose(spot);
  display.Add<MeshRenderer>(kind.model().ToModel());
  display.Add<BoxCollider>(kind.size + Vec3(0.04f), CentreOf(kind));
  // Small pieces are drawn only close by on the lower tiers, like the other small things.
  if (kind.snaps || kind.hangs) display.SetLayer(Layers::kClutter);
  auto& offer = display.Add<PurchaseAbleDecor>();
  offer.name = kind.name;
  offer.info = kind.info;
  offer.infoAmount = fmt::format("+{} guard seconds", kind.guardSeconds);
  offer.price = kind.price;
  offer.guardTimerAddValue = kind.guardSeconds;
  offer.decorPrefab = index;
  offer.isSoldPrefStr = kind.soldFlag;
  auto& point = AddInteractionPoint<PurchaseInteractable>(display, Icons::Store());
  point.purchaseAble = offer;
  point.picture = Icons::Store();
  point.raycastDetectionLength = kReach;
  return offer;
}

void BuildKinds(DecorManager& pieces, PurchaseManager& shop, const Warehouse& warehouse) {
  const MaterialPtr gridLook = GridMaterial(Color{1, 1, 1, 0.3f});
  int plinth = 0;
  int wall = 0;
  for (int index = 0; index < std::ssize(kDecorKinds); ++index) {
    const DecorKind& kind = kDecorKinds[index];
    pieces.allDecorPrefabs.emplace_back(
        kind.name, [&kind, index, gridLook](SceneObject& piece) { BuildPiece(piece, kind, index, gridLook); });
    const Transform& spot = kind.hangs ? *warehouse.wallDisplays.at(wall++) : *warehouse.displays.at(plinth++);
    shop.reSaleableDecors.emplace_back(BuildDisplay(*warehouse.stock, spot, kind, index));
  }
}

/// A see-through patch with lines across it, lying on the floor over `area`.
Shape FloorGrid(const Bounds& area, Color fill, Color lines) {
  const Vec3 size = area.Size();
  Shape grid = Box({size.x, 0.004f, size.z}, 0).Painted(fill);
  for (float x = area.min.x; x <= area.max.x + 0.001f; x += kGridPitch) {
    grid += Box({0.018f, 0.006f, size.z}, 0).At(x - area.Center().x, 0, 0).Painted(lines);
  }
  for (float z = area.min.z; z <= area.max.z + 0.001f; z += kGridPitch) {
    grid += Box({size.x, 0.006f, 0.018f}, 0).At(0, 0, z - area.Center().z).Painted(lines);
  }
  return grid.At(Flat(area.Center()) + kUp * 0.012f);
}

/// Unseen boxes over the cell's fixed furniture and the things on its walls that decor must not overlap, and the red
/// grid that shows the furniture's part of the floor while a piece is held.
SceneObject& BuildOffLimits(SceneObject& decor, const PlayerCell& cell) {
  SceneObject& limits = decor.AddChild("CellFixedOffLimits");
  limits.SetLayer(kOffLimits);
  const auto block = [&limits](const Bounds& box) {
    limits.AddChild("OffLimits", box.Center()).Add<BoxCollider>(box.Size()).SetTrigger(true);
  };
  Shape grids;
  for (const Ref<SceneObject>& piece : cell.fixedFurniture) {
    Bounds box = piece->Find<MeshRenderer>()->WorldBounds();
    box.min.y = 0;
    box.max.y = std::min(box.max.y, kOffLimitsTop);
    block(box);
    const Bounds floor{box.min - Vec3(0.04f, 0, 0.04f), box.max + Vec3(0.04f, 0, 0.04f)};
    grids += FloorGrid(floor, Color::Hex(0xf5483f, 0.28f), Color::Hex(0xff8a6a, 0.7f));
  }
  const Transform& room = cell.room->transform;
  for (const Bounds& fixture : cell.wallFixtures) {
    block(Bounds{room.PointToWorld(fixture.min), room.PointToWorld(fixture.max)});
  }
  // What stands on the back wall slides out with it.
  SceneObject& wall = *cell.shell.backWall;
  SceneObject& onWall = wall.AddChild("DecorOffLimits");
  onWall.SetLayer(kOffLimits);
  std::vector<Bounds> wallBoxes = cell.backWallFixtures;
  const Bounds radiator = wall.FindChild("Masonry")->FindChild("Radiator")->Find<MeshRenderer>()->WorldBounds();
  wallBoxes.push_back({radiator.min - wall.transform.Position(), radiator.max - wall.transform.Position()});
  for (const Bounds& box : wallBoxes) {
    onWall.AddChild("OffLimits", box.Center()).Add<BoxCollider>(box.Size()).SetTrigger(true);
  }
  SceneObject& grid = decor.AddChild("CellFixedOffLimitGrid");
  grid.Add<MeshRenderer>(grids.MadeOf(GridMaterial(kWhite)).ToModel()).castsShadow = false;
  grid.SetActive(false);
  return grid;
}

/// The posters' box shows on the walls that it reaches, the side walls and the back wall, which it follows.
void ShowPosterArea(SceneObject& area) {
  constexpr float kOffWall = 0.003f;  ///< Of the box's size.
  const Shape patch = Quad({1, 1}).Painted(Color::Hex(0x8cf06a, 0.22f));
  Shape walls = patch.Turned(0, -90, 0).At(-0.5f + kOffWall, 0, 0) + patch.Turned(0, 90, 0).At(0.5f - kOffWall, 0, 0) +
                patch.At(0, 0, 0.5f - kOffWall);
  area.Add<MeshRenderer>(walls.MadeOf(GridMaterial(kWhite)).ToModel()).castsShadow = false;
  area.SetActive(false);
}

/// Draws the held piece over the view, so that it never sinks into a wall or the bunk while it is moved.
SceneObject& BuildPreviewCamera(const PlacementManager& placement, Camera& view) {
  auto& preview = view.object.AddChild("PlacePreviewCamera").Add<Camera>();
  preview.fieldOfView = view.fieldOfView;
  preview.isOverlay = true;
  preview.layers = placement.placingLayer;
  preview.object.SetActive(false);
  return preview.object;
}

}  // namespace

void BuildDecor(SceneObject& root, ReferenceManager& registry, UICanvases& canvases, const CellBlock& rooms) {
  SceneObject& decor = root.AddChild("Decor");
  auto& placement = decor.Add<PlacementManager>();
  const MerchantManager& merchant = *registry.MerchantManager;
  placement.confinedAreaCell = *merchant.confinedAreaCell;
  placement.posterConfinementGO = merchant.confinedAreaCellPoster->object;
  ShowPosterArea(*placement.posterConfinementGO);
  placement.posterWallLayer = Layers::kDefault;
  placement.cellFixedOffLimitGrid = BuildOffLimits(decor, rooms.playerCell);
  placement.placePreviewCam = BuildPreviewCamera(placement, *registry.PlayerController->playerCam);
  placement.snapLayer = Layers::kFurniture;
  placement.overlapMask = {Layers::kFurniture, kOffLimits};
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
