/*
 * Sets up the sale of larger cells: a manager with the list of sizes, the boxes that bound decor
 * and posters in the cell, the panel, and the merchant himself with his tap target. The boxes
 * start at the cell's first depth, and the size entries hold the values for the deeper ones,
 * worked out by the same formulas. The registry must already hold the player and the UI canvases.
 */
#include "scenes/gameplay/wiring/Merchant.h"

#include <fmt/format.h>

#include "art/people/Cast.h"
#include "art/people/Person.h"
#include "art/ui/Icons.h"
#include "core/panels/UICanvases.h"
#include "core/player/PlayerController.h"
#include "core/registry/ReferenceManager.h"
#include "engine/physics/CapsuleCollider.h"
#include "prison/merchant/CellExpansion.h"
#include "prison/merchant/MerchantInteractable.h"
#include "prison/merchant/MerchantLookAt.h"
#include "prison/merchant/MerchantManager.h"
#include "prison/merchant/MerchantUICanvas.h"
#include "prison/speech/Dialog.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/panels/MerchantPanel.h"
#include "scenes/gameplay/people/SpeechBubbles.h"
#include "scenes/gameplay/rooms/CellBlock.h"
#include "scenes/gameplay/tables/CellExpansionTable.h"
#include "scenes/gameplay/wiring/Interaction.h"

namespace quillory {
namespace {

constexpr float kReach = 3.5f;         ///< Metres from the eyes: across the counter.
constexpr float kPosterHeight = 1.2f;  ///< Of the box on the walls in which posters hang, above the floor.
constexpr float kPostersOffBars =
    0.3f;  ///< Metres of the side walls behind the bars without posters: none hang on bars.

/// Unit boxes that the decor placement scales over the floor and the walls of the cell; their z follows the size.
void AddDecorAreas(MerchantManager& manager, SceneObject& cell) {
  const float depth = kCellDepth;
  SceneObject& area = cell.AddChild("DecorArea", {0, 0.5f, depth / 2});
  area.transform.SetLocalScale({2 * kCellHalfWidth, 1, depth});
  // The box runs from 1.2 to 2.4 above the floor, so its centre is at 1.8. In depth it starts 0.3
  // behind the bars and ends at the back wall: with a depth of 4, the centre is at 2.15 and the
  // length is 3.7.
  SceneObject& posters = cell.AddChild("PosterArea", {0, 1.2f + kPosterHeight / 2, (depth + kPostersOffBars) / 2});
  posters.transform.SetLocalScale({2 * kCellHalfWidth, kPosterHeight, depth - kPostersOffBars});
  manager.confinedAreaCell = area.transform;
  manager.confinedAreaCellPoster = posters.transform;
}

// Turns the rows of kCellSizes into components under the manager, in table order. Names, expIndex
// and the plan icons count from 1 while the table counts from 0, so row 0 becomes Size1 with
// expIndex 1.
void AddSizes(MerchantManager& manager) {
  SceneObject& sizes = manager.object.AddChild("CellSizes");
  for (int index = 0; index < std::ssize(kCellSizes); ++index) {
    const CellSize& row = kCellSizes[index];
    auto& size = sizes.AddChild(fmt::format("Size{}", index + 1)).Add<CellExpansion>();
    // A row gives only the depth added to the first cell, not to the size before it, so rows do
    // not build on one another.
    const float depth = kCellDepth + row.addedDepth;
    size.expIndex = index + 1;
    size.expPrice = row.price;
    size.expPrisonRespect = row.respect;
    size.expImgSprite = Icons::CellPlan(index + 1);
    size.cellBackWallPosZ = depth;
    // These four must stay in step with AddDecorAreas: the floor box is centred at half the depth,
    // and the poster box leaves out the strip at the bars.
    size.placeConfinementBound_ZPos = depth / 2;
    size.placeConfinementBound_ZScale = depth;
    size.placeConfinementBoundPoster_ZPos = (depth + kPostersOffBars) / 2;
    size.placeConfinementBoundPoster_ZScale = depth - kPostersOffBars;
    manager.allCellExpansions.emplace_back(size);
  }
}

void BuildFigure(SceneObject& root, ReferenceManager& registry, const Transform& spot) {
  SceneObject& merchant = root.AddChild("Merchant", spot.Position(), spot.Rotation());
  const Look look = Cast::Merchant();
  const Person person = BuildPerson(merchant, look);
  auto& turning = merchant.Add<MerchantLookAt>();
  turning.target = registry.PlayerController->transform;

  const float height = look.physique.height;
  SceneObject& target = merchant.AddChild("TapTarget");
  target.SetLayer(Layers::kPeople);
  // The centre is raised by half his height so that the capsule stands on the floor: for a height
  // of 1.8 it sits at 0.9.
  target.Add<CapsuleCollider>(0.35f, height, kUp * (height / 2));  // Solid: nobody walks through him.
  auto& point = target.Add<MerchantInteractable>();
  // The outline goes on the person's body, since the tap target carries only a collider.
  point.outlineState = AddOutline(*person.body);
  point.actionSprite = Icons::Speech();
  point.raycastDetectionLength = kReach;
  point.merchantDialog = BuildDialog(merchant, height);
  point.dialogStr = "Want a bigger cell? I can make room... for a price.";
}

}  // namespace

void BuildMerchant(SceneObject& root, ReferenceManager& registry, const CellBlock& rooms) {
  auto& manager = root.AddChild("CellExpansions").Add<MerchantManager>();
  registry.MerchantManager = manager;
  AddSizes(manager);
  manager.cellBackWall = rooms.playerCell.shell.backWall->transform;
  AddDecorAreas(manager, *rooms.playerCell.room);
  registry.UICanvases->merchantUICanvas = BuildMerchantPanel(root, manager);
  BuildFigure(root, registry, *rooms.stall.merchantSpot);
}

}  // namespace quillory
