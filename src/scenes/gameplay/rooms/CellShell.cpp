/*
 * Builds the empty shell that the cells share, from a CellPlan. Whatever stays put goes below
 * "Fixtures", which has a StaticGeometry, while the door and the back wall hang from the cell
 * itself because they move. If the plan has an extension, the back wall carries a second set of
 * side walls and ceiling, hidden inside the fixed ones until it slides out. Floor and colliders
 * cover the full extended depth from the start.
 */
#include "scenes/gameplay/rooms/CellShell.h"

#include "art/building/Bars.h"
#include "art/building/Fittings.h"
#include "art/building/Signs.h"
#include "art/kit/Solids.h"
#include "art/textures/Surfaces.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticGeometry.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/rooms/WindowGlass.h"

namespace quillory {
namespace {

using namespace Palette;

// At 2.4 m against an inner half width of 2.2 m, each cell has 0.2 m of wall on either side, and
// neighbours together make 0.4 m.
constexpr float kOuter = kCellSpacing / 2;
constexpr float kFront = -0.2f;  ///< The face of the piers and the lintel.
constexpr float kRoofTop = kCellHeight + 0.3f;
constexpr float kBarsHeight = 2.7f;
constexpr float kDoorWidth = 1.2f;
constexpr float kBackWallThickness = 0.3f;
constexpr Vec2 kWindowSize{1.6f, 1.1f};
constexpr Vec3 kWindowCenter{0, 2.15f, 0};

// `recess` thins the walls from both sides and raises their top. With 0.03 the inner faces are at
// 2.23 m and the outer at 2.37 m, so the sliding walls fit within the fixed ones without sharing a
// face.
Blocks SideWalls(float from, float to, float recess = 0) {
  const float inner = kCellHalfWidth + recess;
  const float outer = kOuter - recess;
  return {{{-outer, 0, from}, {-inner, kCellHeight + recess, to}},
          {{inner, 0, from}, {outer, kCellHeight + recess, to}}};
}

// Takes the same recess as SideWalls: with 0.03 it spans 3.23 to 3.47 m, inside the fixed 3.2 to
// 3.5 m.
Bounds Ceiling(float from, float to, float recess = 0) {
  return {{recess - kOuter, kCellHeight + recess, from}, {kOuter - recess, kRoofTop - recess, to}};
}

void BuildRoom(SceneObject& fixtures, const CellPlan& plan) {
  const float farEnd = kCellDepth + plan.extension;
  const Blocks floor =
      Pierced({{-kOuter, -kFloorThickness, kFront}, {kOuter, 0, farEnd + kBackWallThickness}}, plan.floorOpenings);
  AddColliders(Place(fixtures, "Floor", Clad(ShapeOf(floor), Surface::Concrete, kFloorPaint)), floor);
  // The visible walls stop at the cell's depth, but their colliders go on to the far end. The
  // walls that slide out have no colliders of their own and rely on these.
  AddColliders(Place(fixtures, "Walls", Wall(SideWalls(kFront, kCellDepth), plan.paint)), SideWalls(kFront, farEnd));
}

// A separate object, returned so that the roof can be handled apart from the other fixtures. The
// collider leaves out the beams and covers the extension too.
SceneObject& BuildCeiling(SceneObject& fixtures, const CellPlan& plan) {
  const Shape beams =
      Box({2 * kCellHalfWidth, 0.2f, 0.26f}, 0.025f).At(0, kCellHeight - 0.07f, 1.7f).Repeated(2, kForward * 1.9f);
  const Shape ceiling = Clad(ShapeOf({Ceiling(kFront, kCellDepth)}) + beams, Surface::Plaster, kWhite);
  SceneObject& object = Place(fixtures, "Ceiling", ceiling);
  AddColliders(object, {Ceiling(kFront, kCellDepth + plan.extension)});
  return object;
}

// One pier is modelled at the right and mirrored. The piers stand 0.07 m in front of the lintel
// and overlap the opening by 0.04 m.
void BuildPortal(SceneObject& fixtures, const CellPlan& plan) {
  const Bounds lintel{{-kCellHalfWidth, kBarsHeight, kFront}, {kCellHalfWidth, kCellHeight, -kFront}};
  const Shape girder = Box({2 * kCellHalfWidth + 0.1f, 0.12f, 0.46f}, 0.015f).At(0, kBarsHeight, 0);
  const Shape piers =
      BoxBetween({kCellHalfWidth - 0.04f, 0, kFront - 0.07f}, {kOuter, kCellHeight, -0.06f}, 0.015f).Symmetric();
  Place(fixtures, "Portal",
        Clad(piers, Surface::Plaster, kSteel) + Wall({lintel}, plan.paint) + Clad(girder, Surface::Metal, kIron));
}

void BuildBars(SceneObject& fixtures, const CellPlan& plan) {
  const Shape front = BarredFront(kDoorWidth / 2, kCellHalfWidth, kBarsHeight).Symmetric() +
                      Sign(plan.number, {0.66f, 0.32f}).At(0, 2.98f, kFront) +
                      HazardStripes({kDoorWidth, 0.15f}).Turned(90, 0, 0).At(0, 0.003f, 0);
  // The box is centred on the floor, so twice the bars' height makes its upper half end exactly at
  // kBarsHeight, 2.7 m.
  const Bounds doorway = Bounds::Around(kZero, {kDoorWidth, 2 * kBarsHeight, 1});
  AddColliders(Place(fixtures, "Front", front),
               Pierced({{-kCellHalfWidth, 0, -0.06f}, {kCellHalfWidth, kCellHeight, 0.06f}}, {doorway}));
}

// The origin is at the door's left edge, x = -0.6, so that yaw swings it about the hinge; the
// collider therefore runs from 0 to the door's width. The 0.06 m taken off the height clears the
// lower half of the girder.
SceneObject& BuildDoor(SceneObject& cell) {
  const float height = kBarsHeight - 0.06f;
  SceneObject& hinge = Place(cell, "Door", BarredDoor(kDoorWidth, height), {{-kDoorWidth / 2, 0, 0}, kOpenDoorYaw});
  hinge.SetLayer(Layers::kDoors);
  AddColliders(hinge, {{{0, 0, -0.05f}, {kDoorWidth, height, 0.05f}}});
  return hinge;
}

void BuildServices(SceneObject& fixtures) {
  constexpr float kRun = kCellHalfWidth - 0.13f;
  const Shape main = Pipe({{kRun, 2.88f, 0.1f}, {kRun, 2.88f, 5.05f}, {kRun, -0.1f, 5.05f}}, 0.07f, kRed.Shaded(0.9f)) +
                     Valve().Turned(0, 90, 0).At(kRun - 0.04f, 1.85f, 5.05f);
  Place(fixtures, "Pipes", main + OnLeftWall(4.3f, 2.72f)(Vent({0.6f, 0.33f}))).SetLayer(Layers::kFurnishings);
  constexpr Vec3 kLamp{0, kCellHeight, 2.65f};
  Place(fixtures, "Lamp", PendantLamp(0.5f), {kLamp}).Get<MeshRenderer>().castsShadow = false;
  AddLamplight(fixtures, kLamp + kDown * 0.8f, 1.05f, 5);
}

/// The walls and ceiling of the extension slide out with it like a drawer: were they to stand there all along, they
/// would keep the sun from the window.
SceneObject& BuildBackWall(SceneObject& cell, const CellPlan& plan) {
  // Keeps the sliding walls and ceiling from coinciding with the fixed ones.
  constexpr float kRecess = 0.03f;
  const Bounds slab{{-kOuter, 0, 0}, {kOuter, kRoofTop, kBackWallThickness}};
  Shape wall = Wall(Pierced(slab, {Bounds::Around(kWindowCenter, Vec3(kWindowSize, 1))}), plan.paint) +
               BarredWindow(kWindowSize, kBackWallThickness).At(kWindowCenter);
  // These run from the back wall towards the door. With an extension of 3, they fill z = 2.2 to
  // 5.2 while closed and 5.2 to 8.2 once the wall has slid out. An extension beyond the cell's
  // depth would make them stick out at the front.
  if (plan.extension > 0) {
    wall += Wall(SideWalls(-plan.extension, 0, kRecess), plan.paint) +
            Clad(ShapeOf({Ceiling(-plan.extension, 0, kRecess)}), Surface::Plaster, kWhite);
  }
  SceneObject& rig = cell.AddChild("BackWall", kForward * kCellDepth);
  SceneObject& object = Place(rig, "Masonry", wall);
  object.Add<StaticGeometry>();
  // The collider is the whole slab, without the window opening, and sits on the rig so that it
  // moves along.
  AddColliders(rig, {slab});
  AddWindowPane(object, kWindowSize, kWindowCenter + kForward * (kBackWallThickness * 0.8f));
  PlaceSolid(object, "Radiator", Radiator(9)).SetLayer(Layers::kFurnishings);
  Place(object, "Lamp", CagedLamp(), {kUp * 3.f});
  AddLamplight(object, {0, 2.7f, -0.7f}, 0.35f, 4);
  return rig;
}

}  // namespace

// An unbarred cell skips both bars and door, so its `doorHinge` stays unset; check it before use.
CellShell BuildCellShell(SceneObject& cell, const CellPlan& plan) {
  SceneObject& fixtures = cell.AddChild("Fixtures");
  fixtures.Add<StaticGeometry>();
  BuildRoom(fixtures, plan);
  BuildPortal(fixtures, plan);
  BuildServices(fixtures);
  CellShell shell{.fixtures = fixtures, .ceiling = BuildCeiling(fixtures, plan), .backWall = BuildBackWall(cell, plan)};
  if (plan.isBarred) {
    BuildBars(fixtures, plan);
    shell.doorHinge = BuildDoor(cell);
  }
  return shell;
}

}  // namespace quillory
