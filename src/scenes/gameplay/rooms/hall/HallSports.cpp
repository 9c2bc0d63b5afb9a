/*
 * Furnishes the weights corner in the hall's south-east and the basketball court on the south
 * wall. What stays put goes below the fixtures passed in, while the bench and dumbbells go on the
 * hall itself, outside that static geometry. The marks returned are children of the bench, hoop
 * and court, so they follow if those are moved.
 */
#include "scenes/gameplay/rooms/hall/HallSports.h"

#include "art/building/Fittings.h"
#include "art/building/Signs.h"
#include "art/furniture/Washroom.h"
#include "art/gym/Basketball.h"
#include "art/gym/Weights.h"

namespace quillory {
namespace {

using namespace Palette;

/// Small boxes all round the ring, for a ball to rattle on.
Blocks RimBlocks() {
  Blocks blocks;
  // Steps of 20 degrees give 18 boxes, from yaw 0 to 340; 360 would repeat the first. The middle
  // stays open for the ball.
  for (int yaw = 0; yaw < 360; yaw += 20) {
    blocks.push_back(Bounds::Around(kRimCenter + Euler(0, float(yaw), 0) * kForward * kRimRadius, Vec3(0.04f)));
  }
  return blocks;
}

}  // namespace

GymCorner BuildGymCorner(SceneObject& hall, SceneObject& fixtures) {
  Place(fixtures, "GymMat", GymMat({6, 3}), {{27.2f, 0, -9.3f}});
  AddColliders(Place(fixtures, "PunchingBag", PunchingBag(), OnSouthWall(24.9f)),
               {{{-0.24f, 0.75f, -1.34f}, {0.24f, 1.95f, -0.86f}}});
  PlaceSolid(fixtures, "Barbell", Barbell(), {{29.7f, 0, -8.9f}, 84});
  Place(fixtures, "GymWall",
        OnSouthWall(28.6f, 2.9f)(Sign("NO PAIN NO GAIN", {2.6f, 0.55f}, kYellow, kInk) + CagedLamp().At(0, 0.7f, 0)) +
            OnSouthWall(28.6f, 1.9f)(Mirror().Scaled({3.4f, 1.5f, 1})) +
            OnEastWall(-8.9f, 2.5f)(Sign("GYM", {1.7f, 0.75f}, kBlue) + CagedLamp().At(0, 0.9f, 0)) +
            OnEastWall(-7.6f, 1.5f)(TowelRail(kYellow)));
  AddLamplight(fixtures, {28.6f, 3.3f, -9.4f}, 0.85f, 6.5f);

  constexpr Spot kRack{{28.6f, 0, -10.55f}, 180};
  PlaceSolid(fixtures, "DumbbellRack", DumbbellRack(), kRack);
  const auto dumbbell = [&](float x) -> SceneObject& {
    // Adding the radius rests the dumbbell on the rack instead of sinking it in.
    const Vec3 place = kRack.position + Vec3(x, kDumbbellRackHeight + kDumbbellRadius, 0);
    return Place(hall, "Dumbbell", Dumbbell(kBlue), {place, 90});
  };
  SceneObject& incliner = PlaceSolid(hall, "Incliner", InclineBench(), {{26.9f, 0, -9.1f}, 150});
  return {.incliner = incliner,
          .seat = Mark(incliner, "Seat", {kZero, 180}),
          .dumbbells = {dumbbell(-0.2f), dumbbell(0.2f)}};
}

BasketballCourt BuildBasketballCourt(SceneObject& fixtures) {
  SceneObject& court = Place(fixtures, "Court", CourtKey(), OnSouthWall(17.8f));
  SceneObject& hoop = Place(court, "Hoop", Hoop());
  AddColliders(hoop, RimBlocks());
  // Stretched back to the wall at z = 0, so that no ball can get behind the board.
  AddColliders(hoop, {{kBackboard.min, {kBackboard.max.x, kBackboard.max.y, 0}}});
  Place(court, "Lamp", CagedLamp(), {kUp * 4.5f});
  AddLamplight(court, {0, 4.2f, -1.6f}, 0.6f, 5.5f);
  return {.rim = Mark(hoop, "Rim", {kRimCenter}),
          .freeThrowSpot = Mark(court, "FreeThrowSpot", {-kForward * kFreeThrowDistance})};
}

}  // namespace quillory
