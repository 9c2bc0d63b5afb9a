#include "scenes/gameplay/rooms/Corridor.h"

#include "art/building/Fittings.h"
#include "art/building/Signs.h"
#include "art/kit/Solids.h"
#include "art/textures/Surfaces.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticGeometry.h"
#include "scenes/gameplay/rooms/CellShell.h"

namespace quillory {
namespace {

using namespace Palette;

constexpr Bounds kInside{{-1.5f * kCellSpacing, 0, -4.2f}, {1.5f * kCellSpacing, kCellHeight, -0.2f}};
constexpr Vec3 kThickness{0.3f, 0, 0.3f};

void BuildRoom(SceneObject& corridor) {
  const Bounds outside{kInside.min - kThickness, kInside.max + kThickness};
  const Bounds cellFront = Bounds::Around(kZero, {kCellSpacing, 10, 1});
  const Blocks walls = Pierced(outside, {kInside, cellFront});
  const Blocks floor{{outside.min + kDown * kFloorThickness, Flat(kInside.max)}};
  const Blocks ceiling{{outside.min + kUp * kCellHeight, kInside.max + kUp * 0.3f}};
  AddColliders(Place(corridor, "Walls", Wall(walls, {.lower = Lerp(kBlue, kSteel, 0.35f), .rail = kYellow})), walls);
  AddColliders(Place(corridor, "Floor", Clad(ShapeOf(floor), Surface::FloorTile, kChrome).Glossy(0.3f)), floor);
  AddColliders(Place(corridor, "Ceiling", Clad(ShapeOf(ceiling), Surface::Plaster, kPorcelain)), ceiling);
}

}  // namespace

void BuildCorridor(SceneObject& block) {
  SceneObject& corridor = block.AddChild("Corridor");
  corridor.Add<StaticGeometry>();
  BuildRoom(corridor);
  const Shape pipe = Pipe({{kInside.min.x, 2.85f, -0.12f}, {kInside.max.x, 2.85f, -0.12f}}, 0.07f, kSteel);
  Place(corridor, "FarWall",
        Sign("BLOCK A", {1.7f, 0.5f}).At(0, 2, 0) + pipe + Vent({0.6f, 0.33f}).At(2.4f, 2.2f, 0).Symmetric(),
        {kForward * kInside.min.z, 180});
  for (const float x : {-kCellSpacing, 0.f, kCellSpacing}) {
    const Vec3 hook(x, kCellHeight, kInside.Center().z);
    Place(corridor, "Lamp", PendantLamp(0.4f), {hook}).Get<MeshRenderer>().castsShadow = false;
    AddLamplight(corridor, hook + kDown * 0.7f, 0.8f, 5);
  }
}

}  // namespace quillory
