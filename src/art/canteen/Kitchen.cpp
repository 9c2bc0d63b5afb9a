/*
 * Builds the kitchen's fittings against a wall at z = 0, with the room towards -z. Carcass gives
 * the counter, the worktop and the stove a common body, and Spread sets out the parts that repeat
 * along it. Fronts are placed relative to kFront, so a new worktop depth moves them together. The
 * hood, pan rail, menu board and awning use their own origins and leave the height to the caller.
 */
#include "art/canteen/Kitchen.h"

#include "art/Palette.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/textures/Lettering.h"
#include "art/textures/Surfaces.h"

namespace quillory {
namespace {

using namespace Palette;

// The front edge of the worktop; smaller z is further into the room.
constexpr float kFront = -kWorktopDepth;

/// `count` of `piece`, evenly spread over `length` along x.
Shape Spread(const Shape& piece, int count, float length) {
  // Each piece gets the middle of its own step, leaving half a step free at both ends: 3 over 2.4
  // m stand at -0.8, 0 and 0.8. The count must be at least 1, since the length is divided by it.
  const float step = length / static_cast<float>(count);
  return piece.At((step - length) / 2, 0, 0).Repeated(count, kRight * step);
}

Shape Carcass(float length, Surface surface, Color paint, Color top = kChrome) {
  const float half = length / 2;
  // The body stands 4 cm behind the worktop's edge and the dark plinth another 6 cm behind that.
  // The top reaches 1 cm down over the body, so no seam opens between them.
  return Clad(BoxBetween({-half, 0.12f, kFront + 0.04f}, {half, kWorktopHeight - 0.06f, 0}, 0), surface, paint) +
         BoxBetween({-half, 0, kFront + 0.1f}, {half, 0.12f, 0}, 0).Painted(kCharcoal) +
         BoxBetween({-half, kWorktopHeight - 0.07f, kFront}, {half, kWorktopHeight, 0.01f}, 0.018f)
             .Painted(top)
             .Glossy();
}

}  // namespace

Shape ServingCounter(float length) {
  const Shape rails = Rod({-length / 2, 0.82f, kFront - 0.06f}, {length / 2, 0.82f, kFront - 0.06f}, 0.02f)
                          .Repeated(3, -kForward * 0.1f);
  // Drawn in the xy plane, then turned so that its long side points out to -z. Its upper edge at
  // 0.8 meets the underside of the rails, whose centres are at 0.82 with a radius of 0.02.
  const Shape bracket =
      Extrusion({{0, 0.8f}, {0.33f, 0.8f}, {0, 0.58f}}, 0.03f).Turned(0, 90, 0).At(0, 0, kFront + 0.04f);
  return Carcass(length, Surface::WallTile, kTeal) +
         (rails.Painted(kChrome) + Spread(bracket, RoundToInt(length / 1.3f), length).Painted(kSteel)).Glossy();
}

Shape HeatLamps(float length) {
  const float half = length / 2;
  const Shape gantry =
      Tube(Filleted({{-half, 0, 0}, {-half, 0.62f, 0}, {half, 0.62f, 0}, {half, 0, 0}}, 0.1f), 0.02f, 5);
  // The lamp is modelled at its final height, its tip on the gantry's bar at 0.62, so Spread only
  // has to move it sideways. The glowing cone closes it from below.
  const Shape lamp = Lathe({{0.1f, 0.47f}, {0.07f, 0.56f}, {0, 0.62f}}, 8).Painted(kCopper) +
                     Lathe({{0, 0.43f}, {0.08f, 0.48f}}, 8).Painted(kYellow).Glowing();
  return (gantry.Painted(kChrome) + Spread(lamp, 3, length)).Glossy();
}

Shape Worktop(float length) {
  const Shape door = Box({0.54f, 0.64f, 0.03f}, 0).Painted(kChrome).At(0, 0.49f, kFront + 0.04f) +
                     Box({0.24f, 0.03f, 0.04f}, 0).Painted(kIron).At(0, 0.72f, kFront + 0.01f);
  // The doors keep their width of 0.54 and the gaps take up the rest: 2 m gives 3 doors, 0.67 m
  // apart.
  return Carcass(length, Surface::Metal, kSteel) + Spread(door, RoundToInt(length / 0.6f), length).Glossy();
}

Shape Stove() {
  constexpr float kWidth = 1.8f;
  // Ovens and knobs are laid out as if the front were at z = 0 and moved to the body's front
  // together at the end. The glowing window lies 3 mm before the door.
  const Shape oven = Box({0.78f, 0.5f, 0.04f}).Painted(kChrome).At(0, 0.42f, 0) +
                     Quad({0.54f, 0.24f}).Painted(kOrange).Glowing(0.8f).At(0, 0.38f, -0.023f) +
                     Box({0.6f, 0.03f, 0.05f}, 0).Painted(kCharcoal).At(0, 0.6f, -0.04f);
  const Shape knobs = Spread(Rivet(0.04f).Painted(kPorcelain).At(0, 0.77f, 0), 8, kWidth);
  return Carcass(kWidth, Surface::Metal, kRed, kCharcoal) + (Spread(oven, 2, kWidth) + knobs).At(0, 0, kFront + 0.04f);
}

Shape CookerHood(float flueTop) {
  // The outline is extruded 0.8 deep about z = 0, then moved back by half of that to meet the
  // wall. The flue starts on the canopy's top at 0.6, so flueTop has to be higher than that.
  const Shape canopy =
      Extrusion({{-1.05f, 0}, {1.05f, 0}, {1.05f, 0.14f}, {0.35f, 0.6f}, {-0.35f, 0.6f}, {-1.05f, 0.14f}}, 0.8f, 0.02f);
  return Clad(canopy.At(0, 0, -0.4f) + BoxBetween({-0.3f, 0.6f, -0.6f}, {0.3f, flueTop, 0}), Surface::Metal, kSteel)
      .Glossy();
}

Shape Fridge() {
  // The right-hand door, with its handle near the middle; mirroring adds the left one and leaves a
  // 2 cm gap.
  const Shape door = Box({0.56f, 1.8f, 0.07f}, 0.025f).Painted(kMint).At(0.29f, 1.07f, kFront + 0.03f) +
                     Box({0.04f, 0.5f, 0.05f}).Painted(kChrome).At(0.08f, 1.15f, kFront - 0.03f);
  const Shape note = Quad({0.16f, 0.2f}).Turned(0, 0, 8).Painted(kYellow).At(0.34f, 1.5f, kFront - 0.008f);
  // The note is added after the mirroring and the gloss, so there is just one, and it stays matt.
  return (BoxBetween({-0.6f, 0, kFront + 0.05f}, {0.6f, 2.02f, 0}, 0.04f).Painted(kMint.Shaded(0.8f)) +
          door.Symmetric())
             .Glossy() +
         note;
}

Shape PanRail() {
  Shape rail = Rod({-0.75f, 0, -0.05f}, {0.75f, 0, -0.05f}, 0.015f).Painted(kIron);
  for (int i = 0; i < 4; ++i) {
    // The pans shrink from 0.16 to 0.094. Lowering each by its own radius lines up their upper
    // edges at 0.2 below the rail, where the handles of equal length end 2 cm inside them.
    const float radius = 0.16f - 0.022f * float(i);
    const Shape pan = Lathe({{radius, 0}, {radius * 0.8f, 0.06f}, {0, 0.06f}}, 10).Turned(-90, 0, 0);
    rail += (pan.Painted(i % 2 == 0 ? kCopper : kIron).At(0, -0.2f - radius, 0) +
             Box({0.035f, 0.24f, 0.02f}, 0).Painted(kCharcoal).At(0, -0.1f, 0))
                .Glossy()
                .At(0.36f * float(i) - 0.52f, 0, -0.03f);
  }
  return rail;
}

Shape MenuBoard() {
  constexpr Vec2 kSlate{3.2f, 1.3f};
  // The writing floats 1 cm in front of the slate, and both lie within the depth of the frame.
  const Shape chalk = Lettering("TODAY'S MENU", {2.3f, 0.4f}).Painted(kYellow).At(0, 0.4f, 0) +
                      Stroke({-1.2f, 0.18f}, {1.2f, 0.2f}, 0.02f).Painted(kPink) +
                      Lettering("MYSTERY STEW", {1.9f, 0.3f}).At(0, -0.05f, 0) +
                      Lettering("MASH & PEAS, AGAIN", {2.6f, 0.3f}).Painted(kMint).At(0, -0.39f, 0);
  return Frame(kSlate, 0.1f, 0.07f).Painted(kOak).At(0, 0, -0.035f) +
         Quad(kSlate).Painted(Lerp(kInk, kTeal, 0.18f)).At(0, 0, -0.02f) + chalk.At(0, 0, -0.03f);
}

Shape Awning(float length) {
  // A length of 3.6 gives 8, made 9 by setting the lowest bit, so each stripe is 0.4 wide. The
  // same bit keeps the count from being 0.
  const int stripes = RoundToInt(length / 0.45f) | 1;  // An odd number, so that both ends match.
  const float width = length / static_cast<float>(stripes);
  const float half = width / 2;
  const Shape slope = Box({width, 0.02f, 0.8f}, 0).At(0, 0, -0.4f).Turned(-30, 0, 0);
  const Shape scallop =
      Extrusion({{-half, 0}, {half, 0}, {half, -0.1f}, {half / 2, -0.19f}, {-half / 2, -0.19f}, {-half, -0.1f}}, 0.02f);
  // The slope's outer edge, 0.8 out and tipped by 30 degrees, ends up at y = -0.4, z = -0.693; the
  // scallop hangs from there. Both numbers depend on the angle and length of the slope.
  const Shape stripe = slope + scallop.At(0, -0.395f, -0.69f);
  Shape awning;
  for (int i = 0; i < stripes; ++i) {
    awning += stripe.Painted(i % 2 == 0 ? kRed : kPorcelain).At(width * float(i) + half - length / 2, 0, 0);
  }
  return awning;
}

}  // namespace quillory
