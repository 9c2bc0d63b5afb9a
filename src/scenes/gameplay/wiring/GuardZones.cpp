#include "scenes/gameplay/wiring/GuardZones.h"

#include "core/player/PlayerController.h"
#include "engine/physics/BoxCollider.h"
#include "prison/guard/PlayerTrigger.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/rooms/Corridor.h"

namespace quillory {
namespace {

constexpr float kStrip = 0.45f;  ///< Metres deep; more than a walker covers in a physics step.
constexpr float kHeadroom = 2.6f;

/// Stepping out of the inner strip anywhere but into the outer one means being inside; the outer strip stands across
/// the way out, whose sides are walls.
void AddDoorway(SceneObject& zones, const std::string& name, const Transform& frame, float halfWidth, float wayIn) {
  const auto strip = [&](const char* tag, float from, float to) {
    const Vec3 middle = frame.PointToWorld({0, kHeadroom / 2, (from + to) / 2});
    SceneObject& object = zones.AddChild(name + tag, middle, frame.Rotation());
    object.tag = tag;
    object.Add<BoxCollider>(Vec3(2 * halfWidth, kHeadroom, to - from)).SetTrigger(true);
  };
  strip("SafeZoneExit", wayIn - kStrip, wayIn);
  strip("SafeZoneEnter", wayIn, wayIn + kStrip);
}

}  // namespace

void BuildSafeZones(SceneObject& root, const ReferenceManager& registry, const CellBlock& rooms) {
  registry.PlayerController->object.Add<PlayerTrigger>();
  SceneObject& zones = root.AddChild("SafeZones");
  zones.SetLayer(Layers::kZones);
  // The stall's frame faces the corridor from its front; inside begins past its piers.
  const Transform& stall = rooms.stall.merchantSpot->object.Parent()->transform;
  AddDoorway(zones, "Stall", stall, kCellHalfWidth, 0);
  // The warehouse's doorway runs through its front wall, whose inner face is at kWarehouse.max.z.
  const Transform& warehouse = zones.AddChild("WarehouseFrame", {0, 0, kWarehouse.max.z}, Euler(0, 180, 0)).transform;
  AddDoorway(zones, "Warehouse", warehouse, 1.5f, -0.4f);
}

}  // namespace quillory
