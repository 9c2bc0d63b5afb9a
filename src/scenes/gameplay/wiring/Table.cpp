#include "scenes/gameplay/wiring/Table.h"

#include "art/furniture/Tables.h"
#include "art/ui/Icons.h"
#include "core/panels/UICanvases.h"
#include "core/player/PlayerController.h"
#include "engine/render/Camera.h"
#include "prison/table/NegotiateCanvas.h"
#include "prison/table/TableInteractable.h"
#include "prison/table/TableManager.h"
#include "scenes/gameplay/panels/NegotiatePanel.h"
#include "scenes/gameplay/rooms/CellBlock.h"
#include "scenes/gameplay/wiring/Interaction.h"

namespace quillory {
namespace {

constexpr float kReach = 3;  ///< Metres from the eyes.
/// From the eyes: a laid item sets out from low in the view, as if from the player's hands.
constexpr Vec3 kFromTheHands{0.12f, -0.32f, 0.6f};
/// From the cell front spot, facing the door: the guard's hands.
constexpr Vec3 kGuardsHands{0, 1.1f, 0.35f};

/// In the table's space: its length runs along x and its front is at -z. The first in turn are the front row.
constexpr std::array<Vec2, 9> kPoses{{
    {-0.45f, -0.15f},
    {-0.15f, -0.15f},
    {0.15f, -0.15f},
    {0.45f, -0.15f},
    {-0.45f, 0.15f},
    {-0.15f, 0.15f},
    {0.15f, 0.15f},
    {0.45f, 0.15f},
    {0, 0},  // Left out of the turn.
}};

void AddPlaces(TableManager& table, SceneObject& saleTable, const CellBlock& rooms, const Camera& view) {
  table.itemLerpPos = view.object.AddChild("PlacedItem", kFromTheHands).transform;
  for (size_t i = 0; i < kPoses.size(); ++i) {
    const Vec3 pose{kPoses[i].x, kSaleTableSize.y + 0.003f, kPoses[i].y};
    table.itemPoses.push_back(saleTable.AddChild("ItemPose" + std::to_string(i), pose).transform);
  }
  table.itemSellPoint = rooms.cellFrontSpot->object.AddChild("SoldItems", kGuardsHands).transform;
  table.tableParent = saleTable.AddChild("Wares").transform;
}

}  // namespace

void BuildTable(SceneObject& root, ReferenceManager& registry, const CellBlock& rooms) {
  SceneObject& saleTable = *rooms.playerCell.saleTable;
  auto& table = root.AddChild("SaleTable").Add<TableManager>();
  AddPlaces(table, saleTable, rooms, *registry.PlayerController->playerCam);
  table.itemJumpPower = 0.25f;
  table.itemJumpDuration = 0.45f;
  table.itemRotTime = 0.3f;
  registry.TableManager = table;

  auto& placing = AddInteractionPoint<TableInteractable>(saleTable, Icons::Backpack());
  placing.raycastDetectionLength = kReach;
  registry.UICanvases->negotiateUICanvas = BuildNegotiatePanel(root);
}

}  // namespace quillory
