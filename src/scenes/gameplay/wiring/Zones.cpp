#include "scenes/gameplay/wiring/Zones.h"

#include "core/player/PlayerController.h"
#include "engine/physics/BoxCollider.h"
#include "prison/guard/PlayerBoundsChecker.h"
#include "scenes/gameplay/rooms/Corridor.h"
#include "scenes/gameplay/rooms/Warehouse.h"

namespace quillory {
namespace {

/// From the bars to beyond the back wall at its farthest, and down past the drain. It is as wide as the earth, which
/// reaches under the neighbours' cells.
constexpr Bounds kCellAndTunnel{{-3.6f, -40, -0.25f}, {3.6f, kCellHeight, 16}};
constexpr Bounds kCellFront{{-kCellSpacing, 0, kSouthFront}, {kCellSpacing, kCellHeight, kCellAndTunnel.min.z}};
constexpr Bounds kInsideWarehouse{kWarehouse.min, {kWarehouse.max.x, kWarehouse.max.y, kSouthFront}};

/// Only its measures are used, so it stays out of the physics.
BoxCollider& AddZone(SceneObject& zones, std::string name, const Bounds& bounds) {
  auto& box = zones.AddChild(std::move(name), bounds.Center()).Add<BoxCollider>(bounds.Size());
  box.SetEnabled(false);
  return box;
}

}  // namespace

void BuildZones(SceneObject& root, ReferenceManager& registry) {
  SceneObject& zones = root.AddChild("Zones");
  auto& checker = zones.Add<PlayerBoundsChecker>();
  checker.playerTransform = registry.PlayerController->transform;
  checker.targetBoxPlayerCell = AddZone(zones, "CellZone", kCellAndTunnel);
  checker.targetBoxCellFront = AddZone(zones, "CellFrontZone", kCellFront);
  checker.targetBoxWarehouse = AddZone(zones, "WarehouseZone", kInsideWarehouse);
  registry.PlayerBoundsChecker = checker;
}

}  // namespace quillory
