/*
 * Models the hall's furniture by adding up simple solids in metres, with the floor at y = 0. Most
 * parts are shaped round their own origin, then turned and moved into place, so the order of calls
 * in a chain matters. Paint and gloss apply to the sub-shape they are called on, which is why
 * parts that differ are added separately. The functions share no state beyond the size constants
 * and Pedestal, which carries both the stool and the round table.
 */
#include "art/canteen/HallFurniture.h"

#include "art/Palette.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/textures/Lettering.h"
#include "art/textures/Surfaces.h"

namespace quillory {
namespace {

using namespace Palette;

// The profile runs as radius and height: a foot that narrows to the post within the first 6 cm,
// then straight up. The top is left open, so callers end it inside or beneath something else.
Shape Pedestal(float height, float foot, float radius) {
  return Lathe({{foot, 0}, {radius, 0.06f}, {radius, height}}, 8).Painted(kIron).Glossy();
}

}  // namespace

Shape MessTable() {
  const Vec3 size = kMessTableSize;
  // The planks are 3 cm smaller than the edge on each side, and their upper face is at 0.76
  // against the edge's 0.755, so the wood shows 5 mm above a navy border.
  const Shape top = Box({size.x - 0.06f, 0.05f, size.z - 0.06f}, 0).At(0, size.y - 0.025f, 0);
  const Shape edge = Box({size.x, 0.07f, size.z}, 0.02f).At(0, size.y - 0.04f, 0);
  const Shape trestle =
      Tube(Filleted({{0, 0, -0.36f}, {0, 0.68f, -0.26f}, {0, 0.68f, 0.26f}, {0, 0, 0.36f}}, 0.1f, 2), 0.04f, 6);
  // The trestles stand at x = 1.55 and -1.55, and the beam is 3.1 m long, so it runs exactly from
  // one to the other.
  const Shape frame =
      trestle.At(size.x / 2 - 0.15f, 0, 0).Symmetric() + Box({size.x - 0.3f, 0.08f, 0.08f}, 0).At(0, 0.66f, 0);
  return (Clad(top, Surface::Planks, kPine) + (edge + frame).Painted(kNavy)).Glossy(0.3f);
}

Shape MessStool(Color seat) {
  // The post stops at 0.40, inside the seat, whose underside is at 0.38 in the middle and whose
  // top is at kSeatHeight.
  return Pedestal(kSeatHeight - 0.05f, 0.14f, 0.04f) +
         Lathe({{0, -0.07f}, {0.2f, -0.06f}, {0.19f, 0}, {0, 0}}, 12).Painted(seat).Glossy(0.4f).At(0, kSeatHeight, 0);
}

Shape GameTable(Color felt) {
  // The rim adds 8 cm on each side, so the field is 16 cm smaller than the table: 1.24 x 0.84 m
  // inside 1.4 x 1 m.
  const Vec2 field(kGameTableSize.x - 0.16f, kGameTableSize.z - 0.16f);
  // The top is built upright, facing -z, and laid flat by the 90 degree turn below, which takes -z
  // to +y. The felt's 2 mm towards -z thus puts it above the cream cloth, at kTableHeight exactly,
  // with 2.5 cm of cream showing all round.
  const Shape top = Frame(field, 0.08f, 0.09f).Painted(kWalnut).Glossy(0.4f).At(0, 0, 0.025f) +
                    Clad(Quad(field), Surface::Cloth, kCream) +
                    Clad(Quad(field - 0.05f), Surface::Cloth, felt).At(0, 0, -0.002f);
  // One leg at the +x, +z corner; mirroring and one repeat towards -z make four. Its top at 0.62
  // ends just inside the apron, which starts at 0.615.
  const Shape leg = Lathe({{0.03f, 0}, {0.055f, 0.62f}}, 6).At(field.x / 2 - 0.04f, 0, field.y / 2 - 0.04f);
  const Shape apron = Box({field.x + 0.06f, 0.11f, field.y + 0.06f}, 0).At(0, kTableHeight - 0.09f, 0);
  return top.Turned(90, 0, 0).At(0, kTableHeight - 0.002f, 0) +
         (leg.Symmetric().Repeated(2, -kForward * (field.y - 0.08f)) + apron).Painted(kOak);
}

Shape BossTable() {
  const Shape cloth =
      Lathe({{0.62f, 0.5f}, {0.6f, kTableHeight - 0.02f}, {0.58f, kTableHeight}, {0, kTableHeight}}, 16);
  // Kept 6 to 7 mm outside the cloth, so that the red band isn't buried in it.
  const Shape hem = Lathe({{0.627f, 0.49f}, {0.62f, 0.57f}}, 16);
  // Turned by 45 degrees, the square's corners reach 0.57 m from the middle, still on the flat
  // part of the cloth, which ends at 0.58. The 2 mm lift keeps the two surfaces apart.
  const Shape runner = Quad({0.8f, 0.8f}).Turned(90, 45, 0).At(0, kTableHeight + 0.002f, 0);
  return Pedestal(0.7f, 0.3f, 0.06f) + Clad(cloth, Surface::Cloth, kPorcelain) +
         Clad(hem + runner, Surface::Cloth, kRed);
}

Shape Armchair() {
  const Shape cushion = RoundedBox({0.68f, 0.16f, 0.56f}, 0.06f).At(0, kSeatHeight - 0.08f, 0.04f);
  const Shape body = Box({0.8f, 0.22f, 0.6f}, 0.03f).At(0, 0.2f, 0.08f) +
                     RoundedBox({0.86f, 1.15f, 0.2f}, 0.09f).Turned(7, 0, 0).At(0, 0.76f, 0.4f) +
                     RoundedBox({0.18f, 0.56f, 0.66f}, 0.08f).At(0.43f, 0.38f, 0.08f).Symmetric();
  // The step between the rows goes back 0.034 for 0.28 up, the slope of the backrest's 7 degree
  // tilt, so both rows sit on its surface. Change the tilt and these numbers must follow.
  const Shape buttons =
      Rivet(0.022f).At(-0.22f, 0.8f, 0.304f).Repeated(3, kRight * 0.22f).Repeated(2, {0, 0.28f, 0.034f});
  const Shape feet = Rod({0.4f, 0, -0.16f}, {0.4f, 0.12f, -0.16f}, 0.045f).Symmetric().Repeated(2, kForward * 0.52f);
  return (body.Painted(kPurple.Shaded(0.7f)) + cushion.Painted(kPurple) + (buttons + feet).Painted(kGold)).Glossy(0.4f);
}

Shape Bin(Color paint) {
  const Shape body = Lathe({{0.23f, 0}, {0.29f, 0.74f}}, 10);
  const Shape lid = Lathe({{0.28f, 0.7f}, {0.315f, 0.7f}, {0.315f, 0.78f}, {0.24f, 0.9f}, {0.15f, 0.94f}}, 10);
  // A dark, shallow funnel closes the hole in the lid and reads as an opening; it is added after
  // Glossy to stay dull.
  return (Clad(body, Surface::Metal, paint) + lid.Painted(paint.Shaded(0.7f))).Glossy(0.4f) +
         Lathe({{0.15f, 0.94f}, {0, 0.88f}}, 10).Painted(kInk);
}

Shape WetFloorSign() {
  // The leaf hangs down from its hinge at the origin, so that the turn below swings its foot
  // forward. Triangle and lettering lie a few millimetres in front of the board.
  const Shape leaf = Extrusion({{-0.19f, -0.68f}, {0.19f, -0.68f}, {0.14f, 0}, {-0.14f, 0}}, 0.02f).Painted(kYellow) +
                     Cutout({{-0.11f, -0.35f}, {0.11f, -0.35f}, {0, -0.13f}}).Painted(kRed).At(0, 0, -0.012f) +
                     Lettering("WET", {0.28f, 0.14f}).Painted(kInk).At(0, -0.48f, -0.013f);
  // A leaf 0.68 long at 15 degrees is 0.657 high, hence the lift of 0.66 to bring its foot to the
  // floor. The second leaf is the same one turned half round.
  return leaf.Turned(15, 0, 0).At(0, 0.66f, 0).Around(2);
}

Shape PottedPalm() {
  // The warp bends the blade towards +z with the square of its height, by 0.36 m at the tip. That
  // is also the way the turns below lean it, so the leaves droop outwards.
  const Shape blade = Extrusion({{0, 0},
                                 {0.1f, 0.25f},
                                 {0.13f, 0.5f},
                                 {0.08f, 0.72f},
                                 {0, 0.9f},
                                 {-0.08f, 0.72f},
                                 {-0.13f, 0.5f},
                                 {-0.1f, 0.25f}},
                                0.008f)
                          .Warped([](Vec3 p) { return p + kForward * p.y * p.y * 0.45f; });
  const Shape crown =
      blade.Turned(38, 0, 0).Around(6).Painted(kGreen.Shaded(0.7f)) + blade.Turned(5, 30, 0).Around(5).Painted(kGreen);
  return Lathe({{0.17f, 0}, {0.25f, 0.4f}, {0.28f, 0.4f}, {0.28f, 0.47f}, {0, 0.44f}}, 10).Painted(kClay) +
         Rod(kUp * 0.4f, kUp * 1.15f, 0.045f).Painted(kWalnut) + crown.At(0, 1.1f, 0);
}

}  // namespace quillory
