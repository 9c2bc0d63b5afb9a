/*
 * Assembles furniture from the table sizes in the header, so that goods can be placed by the same
 * numbers. A leg or cap is modelled once in the +x, +z corner and mirrored to the others. Fronts,
 * with their sign or handle, face -z.
 */
#include "art/furniture/Tables.h"

#include "art/Palette.h"
#include "art/building/Signs.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/textures/Lettering.h"
#include "art/textures/Surfaces.h"

namespace quillory {
namespace {

using namespace Palette;

Shape Top(Vec3 tableSize, float thickness, Color wood) {
  // The board hangs below tableSize.y, which is therefore the height of the surface itself.
  const Shape board = Box({tableSize.x, thickness, tableSize.z}, 0.016f).At(0, tableSize.y - thickness / 2, 0);
  return Clad(board, Surface::Planks, wood).Glossy(0.2f);
}

Shape AtFourCorners(const Shape& corner) { return (corner + corner.Scaled({1, 1, -1})).Symmetric(); }

}  // namespace

Shape SaleTable() {
  const Vec3 size = kSaleTableSize;
  // Clad while it lies along x and then stood up, so the planks turn with the leg. The shift of
  // 0.075 is undone straight after cladding: it alters how the surface falls on the wood, not
  // where the leg stands.
  const Shape leg = Clad(Box({size.y - 0.06f, 0.1f, 0.1f}, 0.014f).At(0, 0.075f, 0.075f), Surface::Planks, kOak)
                        .At(0, -0.075f, -0.075f)
                        .Turned(0, 0, 90)
                        .At(size.x / 2 - 0.1f, size.y / 2 - 0.03f, size.z / 2 - 0.09f);
  const Shape apron = Box({size.x - 0.2f, 0.15f, size.z - 0.14f}, 0).At(0, size.y - 0.16f, 0);
  const Shape shelf = Box({size.x - 0.18f, 0.04f, size.z - 0.16f}).At(0, 0.2f, 0);
  // Spans 0.766 to 0.854 around a board that spans 0.77 to 0.85, so the cap shows on both faces.
  const Shape cap = Box({0.11f, 0.088f, 0.11f}, 0.012f).At(size.x / 2 - 0.05f, size.y - 0.04f, size.z / 2 - 0.05f);
  // Layered towards -z like a poster. The quarter turn about x below makes -z point up, which
  // leaves the dollar sign on top.
  const Shape mat = Clad(Quad({1.04f, 0.52f}), Surface::Cloth, kGold) +
                    Clad(Quad({1, 0.48f}), Surface::Cloth, Lerp(kGreen, kTeal, 0.4f).Shaded(0.7f)).At(0, 0, -0.002f) +
                    Lettering("$", {0.34f, 0.34f}).Painted(Lerp(kGreen, kMint, 0.4f)).At(0, 0, -0.004f);
  return Top(size, 0.08f, kPine) + AtFourCorners(leg + cap.Painted(kIron).Glossy()) +
         Clad(apron + shelf, Surface::Planks, kOak) + mat.Turned(90, 0, 0).At(0, size.y + 0.002f, 0) +
         Sign("FOR SALE", {0.62f, 0.19f}, kRed, kCream).Turned(0, 0, -3).At(0, size.y - 0.19f, 0.05f - size.z / 2);
}

Shape SmallTable() {
  const Vec3 size = kSmallTableSize;
  // The foot is further out than the top, so the legs splay.
  const Shape leg =
      Rod({size.x / 2 - 0.05f, 0, size.z / 2 - 0.05f}, {size.x / 2 - 0.1f, size.y - 0.05f, size.z / 2 - 0.09f}, 0.026f);
  const Shape drawer = Box({size.x - 0.14f, 0.12f, size.z - 0.12f}).At(0, size.y - 0.11f, 0);
  return Top(size, 0.055f, kPine) + AtFourCorners(leg).Painted(kIron).Glossy() + Clad(drawer, Surface::Metal, kIron) +
         Box({0.16f, 0.025f, 0.03f}, 0).Painted(kChrome).At(0, size.y - 0.115f, 0.05f - size.z / 2);
}

Shape Stool(Color seat) {
  // A leg leans in from 0.2 to 0.11 over its height and is about 0.165 from the axis at y = 0.17,
  // which is why the foot ring has that radius.
  const Shape legs =
      Rod({0, 0, 0.2f}, {0, 0.43f, 0.11f}, 0.02f).Around(4) + Torus(0.165f, 0.012f, 8, 4).At(0, 0.17f, 0);
  return (legs.Painted(kIron) + Cylinder(0.19f, 0.07f, 12, 0.022f).Painted(seat).At(0, 0.45f, 0)).Glossy(0.4f);
}

Shape Shelf(float length) {
  const Shape bracket =
      Extrusion({{0, 0}, {0.22f, 0}, {0.22f, -0.025f}, {0.03f, -0.18f}, {0, -0.18f}}, 0.03f).Turned(0, 90, 0);
  // Brackets sit 0.15 in from the ends, so a length under 0.3 would make them change sides.
  return Clad(Box({length, 0.05f, 0.28f}).At(0, -0.025f, -0.14f), Surface::Planks, kPine) +
         bracket.Painted(kIron).At(length / 2 - 0.15f, -0.05f, 0).Symmetric();
}

}  // namespace quillory
