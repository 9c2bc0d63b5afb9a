/*
 * Builds the corridor between the two rows of cells: floor, upper storey, lamps, fittings and
 * roof. Nearly everything goes below one object with a StaticGeometry; the clock's moving hands
 * are kept outside it. The upper storey and its ducts are modelled once against a wall at z = 0
 * and then placed on both long sides. The roof is built last and returned, so that the caller can
 * treat it separately.
 */
#include "scenes/gameplay/rooms/Corridor.h"

#include <fmt/format.h>

#include "art/building/Fittings.h"
#include "art/building/Gallery.h"
#include "art/building/Security.h"
#include "art/building/Signs.h"
#include "art/furniture/Commons.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/textures/Lettering.h"
#include "art/textures/Surfaces.h"
#include "engine/render/StaticGeometry.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/rooms/ClockHands.h"

namespace quillory {
namespace {

using namespace Palette;

// Dial and hands are placed by separate calls; both must use this height and radius to stay
// together.
constexpr float kClockHeight = 5.9f;
constexpr float kClockRadius = 0.62f;

constexpr float kLength = kCorridor.max.x - kCorridor.min.x;
constexpr float kWidth = kCorridor.max.z - kCorridor.min.z;
constexpr float kCatwalkWidth = 1.1f;
constexpr float kWallThickness = 0.4f;
// These are -2 to 2 times kCellSpacing, which keeps the upper doors and skylights in line with the
// cells below.
constexpr float kBays[] = {-9.6f, -4.8f, 0, 4.8f, 9.6f};  ///< The middle of each, along x.

void BuildFloor(SceneObject& corridor) {
  const Blocks floor{{kCorridor.min + kDown * kFloorThickness, Flat(kCorridor.max)}};
  // The markings are drawn upright and laid flat together further down. The two lines run 1.3 m
  // either side of the middle, just outside the lane, which is 2.4 m wide.
  const Shape lines = Quad({kLength, 0.1f}).Painted(kYellow).At(0, -1.3f, 0).Repeated(2, kUp * 2.6f);
  const Shape arrow = Cutout({{-0.2f, 0.3f}, {0.1f, 0}, {-0.2f, -0.3f}, {0, -0.3f}, {0.3f, 0}, {0, 0.3f}});
  // Pairs of arrows, 0.4 m apart, centred at x = -7.2, -2.4, 2.4 and 7.2, midway between the bays.
  const Shape arrows =
      arrow.Painted(kPorcelain).At(-7.4f, 0, 0).Repeated(2, kRight * 0.4f).Repeated(4, kRight * kCellSpacing);
  const Shape lane = Clad(Quad({kLength, 2.4f}).Turned(90, 0, 0).At(0, 0.002f, kCorridorMiddle), Surface::FloorTile,
                          Lerp(kTeal, kChrome, 0.45f));
  // The paint lies 5 mm above the floor and the lane 2 mm, so that no two of these surfaces share
  // a plane and flicker.
  const Shape paint = (lines + arrows).Turned(90, 0, 0).At(0, 0.005f, kCorridorMiddle);
  const Shape tiles = Clad(ShapeOf(floor), Surface::FloorTile, Lerp(kChrome, kCream, 0.6f));
  AddColliders(Place(corridor, "Floor", (tiles + lane + paint).Glossy(0.3f)), floor);
}

/// For a wall at z = 0, with its doors numbered from `firstNumber`.
Shape UpperTier(int firstNumber) {
  const Bounds wall{{-kLength / 2, kUpperFloor, 0}, {kLength / 2, kCorridor.max.y, kWallThickness}};
  const Shape dado = Quad({kLength, 1.2f}).At(0, kUpperFloor + 0.6f, -0.004f);
  const Shape piers =
      Box({0.46f, wall.Size().y, 0.14f}, 0).At(-7.2f, wall.Center().y, 0).Repeated(4, kRight * kCellSpacing);
  Shape tier =
      Wall({wall}, kCorridorPaint) + Clad(dado, Surface::Brick, kCorridorPaint.lower) +
      Clad(piers, Surface::Plaster, kSteel) +
      (Catwalk(kLength, kCatwalkWidth) + Railing(kLength).At(0, 0, -kCatwalkWidth)).At(-kLength / 2, kUpperFloor, 0);
  // Two doors for each of the five bays use up ten numbers, so a tier that starts at 11 ends at
  // 20.
  for (const float bay : kBays) {
    for (const float x : {bay - 1.05f, bay + 1.05f}) {
      const Shape number =
          Lettering(fmt::format("{}", firstNumber++), {0.4f, 0.36f}).Painted(kNavy).At(0, 2.5f, -0.005f);
      // The number has already been incremented here: door 11 tests 12 and comes out orange, door
      // 12 tests 13 and comes out teal.
      tier += (SteelDoor(firstNumber % 2 ? kTeal : Lerp(kOrange, kGold, 0.35f)) + number).At(x, kUpperFloor, 0);
    }
  }
  return tier;
}

// The starting numbers must differ by at least ten for the doors of the two sides to stay
// distinct.
void BuildUpperTier(SceneObject& corridor) {
  Place(corridor, "NorthTier", UpperTier(11), OnNorthSide(0));
  Place(corridor, "SouthTier", UpperTier(21), OnSouthSide(0));
  const Shape ducts =
      Rod(kRight * -12.f, kRight * 12.f, 0.07f).Painted(kRed).At(0, 6.3f, -0.2f) +
      Rod(kRight * -12.f, kRight * 12.f, 0.04f).Painted(kSteel).At(0, 3.3f, -0.5f).Repeated(2, kForward * -0.14f);
  Place(corridor, "Pipes", (OnNorthSide(0)(ducts) + OnSouthSide(0)(ducts)).Glossy());
}

// Trusses stand midway between the bays, clear of the skylights, which are centred on them.
SceneObject& BuildRoof(SceneObject& corridor) {
  constexpr Vec2 kSkylight{2.8f, 4.4f};
  const Vec3 eaves(0, 0, kWallThickness);
  const Bounds slab{kCorridor.min + kUp * kCorridor.max.y - eaves, kCorridor.max + kUp * 0.12f + eaves};
  Blocks openings;
  Shape steelwork = RoofTruss(kWidth).At(-7.2f, kCorridor.max.y, kCorridorMiddle).Repeated(4, kRight * kCellSpacing);
  for (const float x : kBays) {
    const Vec3 middle(x, kCorridor.max.y, kCorridorMiddle);
    // One metre of height, centred on the slab's underside, is enough to cut right through its
    // 0.12 m.
    openings.push_back(Bounds::Around(middle, {kSkylight.x, 1, kSkylight.y}));
    steelwork += SkylightFrame(kSkylight).At(middle);
  }
  SceneObject& roof =
      Place(corridor, "Roof", Clad(ShapeOf(Pierced(slab, openings)), Surface::Plaster, kPorcelain) + steelwork);
  // The collider has no openings, so the skylights are closed to anything that collides.
  AddColliders(roof, {slab});
  return roof;
}

// The lamps share their x positions with the trusses. Each light is placed 2.6 m below its hook,
// well under the lamp's model.
void HangLamps(SceneObject& corridor) {
  for (const float x : {-7.2f, -2.4f, 2.4f, 7.2f}) {
    const Vec3 hook(x, kCorridor.max.y - 0.55f, kCorridorMiddle);
    Place(corridor, "Lamp", PendantLamp(1.3f).Scaled(1.6f), {hook});
    AddLamplight(corridor, hook + kDown * 2.6f, 0.95f, 7.5f);
  }
}

/// The piers between the cells stand a little proud of the fronts.
void Furnish(SceneObject& corridor) {
  // Shifts fittings towards the corridor by as much as the piers project in CellShell.cpp, so that
  // they are not sunk into them.
  const Vec3 proud = kForward * -0.07f;
  PlaceClutter(corridor, "NorthFittings",
               (SecurityCamera(35).At(-2.4f, 2.3f, 0) + SecurityCamera(-35).At(7.2f, 2.3f, 0) +
                Loudspeaker().At(2.4f, 2.35f, 0) + Loudspeaker().At(-7.2f, 2.35f, 0))
                   .At(proud),
               OnNorthSide(0));
  for (const float x : {-7.2f, 7.2f})
    PlaceSolid(corridor, "Extinguisher", Extinguisher().At(proud), OnNorthSide(x, 0.9f)).SetLayer(Layers::kClutter);
  PlaceSolid(corridor, "Bench", WaitingBench(1.9f), kCorridorBench);
  Place(corridor, "Notices", NoticeBoard({1.8f, 0.95f}).At(0, 1.9f, 0) + Sign("NOTICES", {0.9f, 0.24f}).At(0, 2.6f, 0),
        OnSouthSide(-3.5f));
  PlaceSolid(corridor, "Phones",
             PayPhone(kRed).At(-0.42f, 1.5f, -0.02f).Repeated(2, kRight * 0.84f) +
                 Sign("5 MINUTES ONLY", {1.4f, 0.26f}, kPorcelain, kRed).At(0, 2.2f, 0),
             OnSouthSide(-5.9f));
  PlaceSolid(corridor, "Bench", WaitingBench(1.2f), OnWestEnd(-5));
  Place(corridor, "Clock",
        StationClock(kClockRadius).At(0, kClockHeight, 0) + Sign("BLOCK A", {3, 0.9f}).At(0, 4.4f, 0),
        OnWestEnd(kCorridorMiddle));
}

}  // namespace

SceneObject& BuildCorridor(SceneObject& block) {
  SceneObject& corridor = block.AddChild("Corridor");
  corridor.Add<StaticGeometry>();
  BuildFloor(corridor);
  BuildUpperTier(corridor);
  HangLamps(corridor);
  Furnish(corridor);
  // The hands hang from `block`, because they turn every frame and `corridor` is static. They use
  // the dial's own spot on the west end, moved 0.09 m forward to lie in front of its face.
  AddClockHands(Mark(block, "BlockClock", OnWestEnd(kCorridorMiddle)).object, {{0, kClockHeight, -0.09f}},
                kClockRadius);
  return BuildRoof(corridor);
}

}  // namespace quillory
