/*
 * Builds the corridor's west end: a wall with a gate in it and an L-shaped passage behind. The
 * walls come from cutting the gate and the two legs out of solid blocks, and the same blocks serve
 * as mesh and as colliders. The spots it returns lead from the far leg round the bend and out
 * through the gate.
 */
#include "scenes/gameplay/rooms/GuardsPassage.h"

#include "art/building/Bars.h"
#include "art/building/Fittings.h"
#include "art/building/Security.h"
#include "art/building/Signs.h"
#include "art/furniture/Commons.h"
#include "art/kit/Solids.h"
#include "art/textures/Surfaces.h"
#include "engine/render/StaticGeometry.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/rooms/Corridor.h"

namespace quillory {
namespace {

using namespace Palette;

constexpr float kGateHeight = 2.7f;
constexpr float kDoorWidth = 1.4f;
// The gate and the legs must keep touching: the gate meets the first leg at x = -12.3, and the
// legs meet at z = -4.3. A gap between them would leave a wall across the way.
constexpr Bounds kGate{{-12.3f, 0, -4.3f}, {-12, kGateHeight, -1.7f}};
constexpr Bounds kFirstLeg{{-15.6f, 0, -4.3f}, {-12.3f, kCellHeight, -1.7f}};
constexpr Bounds kSecondLeg{{-15.6f, 0, -8}, {-13.6f, kCellHeight, -4.3f}};
constexpr Bounds kOutside{{-15.9f, 0, -8.3f}, {-12.3f, kCellHeight, -1.4f}};

void BuildGate(SceneObject& passage) {
  const Blocks wall = Pierced({{kGate.min.x, 0, -6.2f}, {kGate.max.x, kCorridor.max.y + 0.12f, 0.2f}}, {kGate});
  AddColliders(Place(passage, "EndWall", Wall(wall, kCorridorPaint)), wall);

  const float half = kGate.Size().z / 2;
  const Shape bars = BarredFront(kDoorWidth / 2, half, kGateHeight).Symmetric().At(0, 0, 0.15f) +
                     BarredDoor(kDoorWidth, kGateHeight - 0.06f).Turned(0, -100, 0).At(-kDoorWidth / 2, 0, 0.2f);
  const Shape warnings = Sign("GUARDS ONLY", {1.9f, 0.42f}, kRed).At(0, 3.05f, 0) +
                         AlarmBeacon().At(1.3f, 2.95f, 0).Symmetric() +
                         HazardStripes({2 * half, 0.3f}).Turned(90, 0, 0).At(0, 0.008f, -0.15f) +
                         SecurityCamera(20).At(1.9f, 2.5f, 0) + FuseBox().At(1.9f, 1.6f, 0);
  const Bounds opening{{-half, 0, 0.1f}, {half, kGateHeight, 0.2f}};
  // In the gate's own space. The cutter is centred on the floor, so its height is doubled to reach
  // from there to the top of the gate. It clears x = -0.7 to 0.7 and leaves a block from 0.7 to
  // 1.3 on either side.
  const Blocks sides = Pierced(opening, {Bounds::Around(kZero, {kDoorWidth, 2 * kGateHeight, 1})});
  AddColliders(Place(passage, "Gate", bars + warnings, OnWestEnd(kCorridorMiddle)), sides);

  // The colliders of the bars leave the doorway open. This box fills the whole gate, doorway
  // included, but on the zones layer.
  SceneObject& barrier = passage.AddChild("Barrier");
  barrier.SetLayer(Layers::kZones);
  AddColliders(barrier, {kGate});
}

}  // namespace

GuardsPassage BuildGuardsPassage(SceneObject& block) {
  SceneObject& passage = block.AddChild("GuardsPassage");
  passage.Add<StaticGeometry>();
  BuildGate(passage);

  // The legs are as high as the block they are cut from, so the walls are open at the top until
  // the roof covers them.
  const Blocks walls = Pierced(kOutside, {kFirstLeg, kSecondLeg});
  // The floor runs on to x = -12, under the gate, so that it meets the corridor without a gap.
  const Blocks floor{{kOutside.min + kDown * kFloorThickness, {kGate.max.x, 0, kOutside.max.z}}};
  const Blocks roof{{kOutside.min + kUp * kCellHeight, kOutside.max + kUp * 0.3f}};
  AddColliders(Place(passage, "Walls", Wall(walls, {.lower = kNavy, .rail = kRed})), walls);
  AddColliders(Place(passage, "Floor", Clad(ShapeOf(floor), Surface::Concrete, kFloorPaint)), floor);
  Place(passage, "Signs", Sign("< STAFF ROOM", {1.3f, 0.3f}).At(0, 1.9f, 0) + CagedLamp().At(0, 2.6f, 0),
        {{kFirstLeg.min.x, 0, kCorridorMiddle}, -90});
  AddLamplight(passage, {-14.4f, 2.5f, kCorridorMiddle}, 0.9f, 5);
  return {
      .roof = Place(passage, "Roof", Clad(ShapeOf(roof), Surface::Plaster, kPorcelain)),
      .spawnSpot = Mark(passage, "SpawnSpot", {{-14.6f, 0, -7}}),
      .cornerSpot = Mark(passage, "CornerSpot", {{-14.6f, 0, kCorridorMiddle}, 90}),
      .gateSpot = Mark(passage, "GateSpot", {{-11, 0, kCorridorMiddle}, 90}),
  };
}

}  // namespace quillory
