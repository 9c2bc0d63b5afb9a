/*
 * Builds the warehouse across the corridor: a front with a doorway, the room behind it, a roof, a
 * shutter that rolls, and plinths and wall marks for goods. What never moves goes under fixtures
 * with static geometry, while the shutter and the stock hang on the warehouse itself. The shutter
 * is run by an animator with four states, driven by the triggers OpenDoor and CloseDoor, and the
 * events of its clips play the sounds. The parts share the block's space, so their positions can
 * be compared directly.
 */
#include "scenes/gameplay/rooms/Warehouse.h"

#include "art/building/Bars.h"
#include "art/building/Fittings.h"
#include "art/building/Gallery.h"
#include "art/building/Security.h"
#include "art/building/Signs.h"
#include "art/furniture/Stores.h"
#include "art/kit/Solids.h"
#include "art/sound/effects/Cell.h"
#include "art/textures/Surfaces.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/StaticGeometry.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/rooms/Corridor.h"
#include "scenes/gameplay/rooms/WindowGlass.h"

namespace quillory {
namespace {

using namespace Palette;

// It ends level with the inside at the top and towards the corridor. Cutting the room out of it
// therefore leaves no ceiling and no front; BuildRoof and BuildFront supply them.
constexpr Bounds kOutside{{-7.2f, 0, -13.3f}, {2.4f, kWarehouse.max.y, kWarehouse.max.z}};
constexpr Vec2 kDoorway{3, 2.7f};
constexpr Vec2 kWindow{1.8f, 0.9f};
constexpr Vec2 kPlinth{1.15f, 1.0f};
constexpr float kShutterUpSeconds = 2;
constexpr float kShutterDownSeconds = 1.5f;
constexpr float kTurnSeconds = 0.3f;    ///< A shutter that is sent back on its way.
constexpr float kShutterVolume = 0.5f;  ///< Heard across the corridor.

void BuildFront(SceneObject& fixtures) {
  // The box is centred on the floor, so the doubled height makes it reach from -2.7 to 2.7 and the
  // opening is 2.7 high. Its depth of 1 only has to exceed the wall's.
  const Bounds doorway = Bounds::Around(kForward * kSouthFront, {kDoorway.x, 2 * kDoorway.y, 1});
  const Blocks wall =
      Pierced({{kOutside.min.x, 0, kWarehouse.max.z}, {kOutside.max.x, kUpperFloor, kCorridor.min.z}}, {doorway});
  AddColliders(Place(fixtures, "Front", Wall(wall, kCorridorPaint)), wall);
  const Shape guides = Box({0.16f, kDoorway.y, 0.5f}, 0.015f).At(kDoorway.x / 2, kDoorway.y / 2, 0.2f).Symmetric();
  const Shape drum = Box({kDoorway.x + 0.4f, 0.52f, 0.3f}, 0.05f).At(0, kDoorway.y + 0.22f, -0.12f);
  Place(fixtures, "Doorway",
        Clad(guides + drum, Surface::Metal, kGold) + Sign("WAREHOUSE", {2, 0.38f}).At(0, kDoorway.y + 0.21f, -0.27f) +
            HazardStripes({kDoorway.x, 0.3f}).Turned(90, 0, 0).At(0, 0.003f, 0.2f),
        OnSouthSide(0));
}

void BuildRoom(SceneObject& fixtures) {
  // The room itself is the first opening, and cutting it out of the solid block leaves the walls.
  // Each window adds a hole through the back one.
  Blocks openings{kWarehouse};
  for (const float x : {-5.4f, -2.4f, 0.6f}) {
    const Vec3 middle(x, 3.4f, kWarehouse.min.z);
    // The window is 0.9 high round 3.4, so the hole goes from 2.95 to 3.85.
    openings.push_back(Bounds::Around(middle, Vec3(kWindow, 1)));
    Place(fixtures, "Window", BarredWindow(kWindow, 0.3f), {middle, 180});
    // The pane sits 0.25 further out than the bars.
    AddWindowPane(fixtures, kWindow, middle + kForward * -0.25f);
  }
  const Blocks walls = Pierced(kOutside, openings);
  // The floor goes on to the corridor's edge, past the room's own end, so that there is no gap in
  // the doorway.
  const Blocks floor{{kOutside.min + kDown * kFloorThickness, {kOutside.max.x, 0, kCorridor.min.z}}};
  AddColliders(
      Place(fixtures, "Walls", Wall(walls, {.lower = kOlive, .rail = kYellow, .upper = Lerp(kClay, kCream, 0.55f)})),
      walls);
  AddColliders(Place(fixtures, "Floor", Clad(ShapeOf(floor), Surface::Concrete, kFloorPaint)), floor);
}

SceneObject& BuildRoof(SceneObject& fixtures) {
  const Vec3 middle(kWarehouse.Center().x, kWarehouse.max.y, kWarehouse.Center().z);
  // The lower corner is at y = 0 and is lifted to the top of the walls; the upper one is there
  // already and adds the 0.2 of thickness.
  const Bounds slab{kOutside.min + kUp * kWarehouse.max.y, kOutside.max + kUp * 0.2f};
  for (const float x : {-2.4f, 2.4f}) {
    PlaceClutter(fixtures, "Lamp", PendantLamp(0.7f).Scaled(1.3f), {middle + kRight * x});
    // The light is 1.35 below the point that the lamp hangs from.
    AddLamplight(fixtures, middle + Vec3(x, -1.35f, 0), 1.15f, 7);
  }
  // The trusses stand at -3.2, 0 and 3.2 from the middle, so the lamps at -2.4 and 2.4 hang
  // between them.
  return Place(fixtures, "Roof",
               Clad(ShapeOf({slab}), Surface::Planks, kSand) +
                   RoofTruss(kWarehouse.Size().z).At(middle + kRight * -3.2f).Repeated(3, kRight * 3.2f));
}

/// What stands in the room once it is open. It is kept out of the static geometry, so that it can be hidden.
SceneObject& Stock(SceneObject& warehouse) {
  SceneObject& room = AddFurnishings(warehouse, "Stock");
  for (int i = 0; i < 3; ++i) {
    // The racks stand at x = -4.3, -1.75 and 0.8, with their backs to the far wall. Each gets its
    // own number, so that the three can differ.
    PlaceSolid(room, "Rack", StorageRack(i), {{-4.3f + 2.55f * float(i), 0, kWarehouse.min.z}, 180});
  }
  PlaceSolid(room, "Crates", WoodenCrate(1.1f, kPine) + WoodenCrate(0.8f, kOak).Turned(0, 20, 0).At(0, 1.1f, 0),
             {{-6.3f, 0, -12.3f}});
  PlaceSolid(room, "Crates", WoodenCrate(0.9f, kOak) + WoodenCrate(0.6f, kSand).Turned(0, -15, 0).At(0, 0.9f, 0),
             {{-6.4f, 0, -6.8f}});
  // The third drum lies on the other two: 0.33 is halfway between them.
  PlaceSolid(room, "Drums", OilDrum(kRed) + OilDrum(kBlue).At(0, 0, 0.66f) + OilDrum(kGold).At(0, 0.9f, 0.33f),
             {{1.8f, 0, -11.7f}});
  return room;
}

// Two resting states and two moving ones. The moving clips start and end exactly where the resting
// ones hold the shutter, so the changes between them need no blend.
AnimatorGraph ShutterGraph() {
  const Vec3 open = kUp * kShutterLift;
  AnimatorGraph graph;
  graph.AddState("Shut", AnimationClip());
  // The event at time 0 carries the name of the state, and AddRoll listens for that name to start
  // the sound with the movement.
  graph.AddState(
      "RollUp",
      AnimationClip(kShutterUpSeconds).Offset("", {{0, kZero}, {kShutterUpSeconds, open}}).AddEvent(0, "RollUp"));
  graph.AddState("Open", AnimationClip().Offset("", {{0, open}}));
  graph.AddState(
      "RollDown",
      AnimationClip(kShutterDownSeconds).Offset("", {{0, open}, {kShutterDownSeconds, kZero}}).AddEvent(0, "RollDown"));
  // A trigger that finds the shutter where it would take it is used up there, or it would move it later.
  graph.AddTransition("Shut", "RollUp", 0, {Trigger("OpenDoor")});
  graph.AddTransition("Shut", "Shut", 0, {Trigger("CloseDoor")});
  // Rolling down starts from fully open, but the shutter may be sent back from halfway. The blend
  // of 0.3 s carries it over from where it is, without a jump.
  graph.AddTransition("RollUp", "RollDown", kTurnSeconds, {Trigger("CloseDoor")});
  // Taken when the clip has run out, without a trigger.
  graph.AddExit("RollUp", "Open", 0);
  graph.AddTransition("Open", "RollDown", 0, {Trigger("CloseDoor")});
  // For example, a second OpenDoor during RollUp finds no transition there and waits until Open,
  // where this one consumes it.
  graph.AddTransition("Open", "Open", 0, {Trigger("OpenDoor")});
  graph.AddTransition("RollDown", "RollUp", kTurnSeconds, {Trigger("OpenDoor")});
  graph.AddExit("RollDown", "Shut", 0);
  return graph;
}

/// It rolls in a cut-scene too, while the game stands still, and rattles each way.
Animator& AddRoll(SceneObject& shutter) {
  auto& animator = shutter.Add<Animator>(ShutterGraph());
  animator.useUnscaledTime = true;
  auto& source = shutter.Add<AudioSource>();
  source.pitchSpread = 0.03f;
  for (const auto& [state, sound] : {std::pair{"RollUp", MakeClip("ShutterUp", sounds::ShutterUp)},
                                     std::pair{"RollDown", MakeClip("ShutterDown", sounds::ShutterDown)}}) {
    // The clip is copied into the handler, because the pair it comes from is gone after the loop.
    // The source is only referred to, as it belongs to the shutter.
    animator.OnEvent(state, shutter,
                     [&source, clip = sound] { SoundManager::PlaySound(source, clip, kShutterVolume); });
  }
  return animator;
}

/// An island of two rows back to back, and more along the walls.
std::vector<Ref<Transform>> BuildPlinths(SceneObject& room) {
  // The first six are the island: three at z = -9.1 and three at -10.2, turned away from each
  // other. They stand 1.3 apart along x, which leaves 0.15 between plinths 1.15 wide. The displays
  // are returned in this order, so moving a row changes which index belongs to which place.
  constexpr Spot kSpots[] = {
      {{-1.4f, 0, -9.1f}, 180}, {{-2.7f, 0, -9.1f}, 180}, {{-4, 0, -9.1f}, 180},    {{-1.4f, 0, -10.2f}, 0},
      {{-2.7f, 0, -10.2f}, 0},  {{-4, 0, -10.2f}, 0},     {{-6.4f, 0, -8.9f}, -90}, {{-6.4f, 0, -10.3f}, -90},
      {{1.6f, 0, -8.4f}, 90},   {{1.6f, 0, -9.8f}, 90},   {{-2.7f, 0, -6.8f}, 0},   {{-4.2f, 0, -6.8f}, 0},
  };
  std::vector<Ref<Transform>> displays;
  for (const Spot& spot : kSpots) {
    SceneObject& plinth = PlaceSolid(room, "Plinth", Plinth(kPlinth, kTeal), spot);
    displays.emplace_back(Mark(plinth, "Display", {kUp * kPlinthHeight}));
  }
  return displays;
}

}  // namespace

Warehouse BuildWarehouse(SceneObject& block) {
  SceneObject& warehouse = block.AddChild("Warehouse");
  SceneObject& fixtures = warehouse.AddChild("Fixtures");
  fixtures.Add<StaticGeometry>();
  BuildFront(fixtures);
  BuildRoom(fixtures);
  SceneObject& room = AddFurnishings(fixtures);
  Place(room, "Banner", Sign("MAKE IT HOME", {3, 0.6f}, kRed, kCream), {{kWarehouse.min.x, 2.9f, -9.6f}, -90});

  // It hangs on the warehouse and not on the fixtures, since it has to move while their geometry
  // is static. The turn of 180 degrees makes it face the corridor.
  SceneObject& shutter = PlaceSolid(warehouse, "Shutter", RollerShutter(kDoorway), {{0, 0, kSouthFront}, 180});
  shutter.SetLayer(Layers::kDoors);
  // The list does building work too, and its entries run from top to bottom. The plinths go under
  // the fixtures' furniture and not into the stock, so hiding the stock leaves them standing.
  return {
      .roof = BuildRoof(fixtures),
      .shutter = shutter,
      .shutterAnimator = AddRoll(shutter),
      .stock = Stock(warehouse),
      .displays = BuildPlinths(room),
      .wallDisplays = {Mark(warehouse, "WallDisplay", {{kWarehouse.max.x, 1.85f, -7.1f}, 90}),
                       Mark(warehouse, "WallDisplay", {{kWarehouse.min.x, 1.85f, -7.8f}, -90}),
                       Mark(warehouse, "WallDisplay", {{kWarehouse.min.x, 2.15f, -11.2f}, -90})},
  };
}

}  // namespace quillory
