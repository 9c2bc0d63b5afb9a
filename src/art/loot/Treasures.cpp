/*
 * Builds each treasure from kit solids in units of its own and hands it to AsFind with a number
 * chosen for that treasure. Cut stones are lathes of few sides, split into bands that share their
 * end points so that each band can have its own colour without a gap. Gleaming goes on metal and
 * gems, while cloth, fur and rock are joined on after it, as are most jewels, which gleam already.
 * No state is shared, so the order of calls is free.
 */
#include "art/loot/Treasures.h"

#include "art/Palette.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/loot/Find.h"
#include "art/loot/Parts.h"

namespace quillory::Finds {

using namespace Palette;

Shape Amethyst() {
  const Shape crystal = Lathe({{1.2f, 0}, {1.8f, 6.5f}}, 6).Painted(kPurple) +
                        Lathe({{1.8f, 6.5f}, {0, 9}}, 6).Painted(Lerp(kPurple, kPink, 0.5f).Shaded(1.15f));
  // Each copy is scaled and tilted about its foot before it is moved, so the feet stay at y = 0,
  // inside the flattened rock, which is about 1.5 high.
  const Shape cluster = crystal + crystal.Scaled(0.72f).Turned(0, 0, 32).At(-1, 0, 0) +
                        crystal.Scaled(0.8f).Turned(10, 0, -28).At(1, 0, 0) +
                        crystal.Scaled(0.5f).Turned(-32, 0, -10).At(0.3f, 0, -1.2f) +
                        crystal.Scaled(0.6f).Turned(35, 0, 0).At(0, 0, 1);
  return AsFind((Gleaming(cluster) + Sphere(3.6f, 7).Scaled({1, 0.42f, 0.85f}).Painted(kRock)).Faceted(), 0.29f);
}

Shape Pearl() {
  Shape shell;
  for (int i = -3; i <= 3; ++i) {
    // At y = 7 the rib is 2.9 wide, about 23 degrees as seen from the hinge. That is more than the
    // 21 between ribs, so neighbours overlap.
    const Shape rib = Extrusion({{0, 0}, {1.45f, 7}, {0.7f, 7.9f}, {-0.7f, 7.9f}, {-1.45f, 7}}, 0.7f)
                          .Painted(i % 2 == 0 ? kPink : Lerp(kPink, kPurple, 0.45f));
    // The outer ribs are shorter, down to 0.775 at i = -3 and 3, which rounds the shell's edge.
    shell += rib.Scaled(1 - 0.025f * static_cast<float>(i * i)).Turned(0, 0, static_cast<float>(i) * 21);
  }
  const Shape pearl = Gleaming(Sphere(2.3f, 12).Painted(kPorcelain)).At(0, 2.3f, -3.8f);
  // Both valves keep their hinge at the origin: one leans 8 degrees, the other lies flat towards
  // the viewer. The pearl's height equals its radius, so it rests in the lower one.
  return AsFind(shell.Turned(8, 0, 0) + shell.Turned(-90, 0, 0) + pearl, 0.29f);
}

Shape Emerald() {
  const Shape half = Lathe({{5, 0}, {5, 0.4f}, {3.9f, 1.6f}}, 8).Painted(Lerp(kGreen, kTeal, 0.4f).Shaded(0.85f)) +
                     Lathe({{3.9f, 1.6f}, {2.7f, 2.2f}}, 8).Painted(kGreen) +
                     Lathe({{2.7f, 2.2f}, {0, 2.2f}}, 8).Painted(Lerp(kGreen, kMint, 0.6f));
  // Stretches the octagon into an oblong by moving the upper points up 1.5 and the lower ones down
  // 1.5. Rounding first makes the sign 0 for points on the axis, where a tiny rounding error would
  // otherwise throw the centre to one side.
  const Shape face =
      Facing(half.Turned(0, 22.5f, 0)).Edited([](Vertex& v) { v.position.y += 1.5f * glm::sign(Round(v.position.y)); });
  return AsFind(Gleaming(TwoFaced(face).Faceted()), 0.24f);
}

Shape RubyRing() {
  // The setting reaches from y = 3.7 to 5.1, so the ruby's open base at y = 5 is hidden inside it.
  const Shape band = Hoop(3.6f, 0.7f, 16, 6).Scaled({1, 1, 1.5f}) + Cone(1.2f, 2.3f, 1.4f, 8).At(0, 4.4f, 0);
  const Shape ruby = Lathe({{1.9f, 5}, {2.9f, 6.2f}, {1.8f, 7.7f}, {0, 7.7f}}, 8).Faceted().Painted(kRed);
  return AsFind(Gleaming(band.Painted(kGold) + ruby), 0.24f);
}

Shape GoldBar() {
  // Tapers the bar upwards: its length of 12 becomes about 11 at the top and 13 at the bottom.
  const Shape ingot =
      Box({12, 3.8f, 6}, 0.3f).Warped([](Vec3 p) { return p * Vec3(1 - 0.045f * p.y, 1, 1 - 0.085f * p.y); });
  const Shape stamp =
      Cutout(StarOutline(5, 1.4f, 0.65f)) + Quad({2.2f, 0.45f}).At(3, -0.5f, 0).Repeated(2, kUp).Symmetric();
  // The stamp is drawn facing -z, turned to face up and laid at 1.93, just above the top at 1.9.
  // The last turn tips that top towards the viewer.
  return AsFind(
      Gleaming(ingot.Painted(Lerp(kGold, kYellow, 0.5f)) + stamp.Turned(90, 0, 0).Painted(kCopper).At(0, 1.93f, 0))
          .Turned(-18, 0, 0),
      0.29f);
}

Shape MagicLamp() {
  const Shape pot = Lathe(
      {{0, 0}, {2.4f, 0}, {0.9f, 1.2f}, {3, 2.2f}, {3.9f, 3.8f}, {3, 5}, {1.9f, 5.3f}, {1.3f, 6.3f}, {0, 6.8f}}, 10);
  const Shape spout = Tapered({{2.4f, 3.4f, 0}, {5, 3.9f, 0}, {6.6f, 5.4f, 0}, {8.2f, 6.6f, 0}}, 1.5f, 0.5f);
  const Shape lamp = (pot + spout + Hoop(1.8f, 0.45f, 10).At(-4.7f, 4.7f, 0)).Painted(kGold) +
                     Sphere(0.75f, 6).Painted(kTeal).At(0, 7.2f, 0);
  // The teal band lies where the pot is widest, 3.9 at y = 3.8, and has the same ten sides, so it
  // stands out evenly by 0.15.
  return AsFind(Gleaming(lamp + Cylinder(4.05f, 0.6f, 10).Painted(kTeal).At(0, 3.8f, 0)), 0.34f);
}

Shape Goblet() {
  const Shape cup = Lathe({{0, 0},
                           {3, 0},
                           {2.8f, 0.6f},
                           {0.7f, 1.5f},
                           {0.6f, 2.6f},
                           {1.3f, 3.3f},
                           {0.6f, 4},
                           {0.8f, 4.8f},
                           {2.8f, 6},
                           {3.6f, 8},
                           {3.9f, 10.8f},
                           {3.4f, 10.8f}});
  const Shape inside = Lathe({{3.4f, 10.8f}, {3, 8}, {0, 7}}).Painted(kCopper);
  // Three red stones stand 120 degrees apart, and the turn of 60 puts the blue ones midway between
  // them.
  const Shape stones = Jewel(1.1f, kRed).At(0, 8.8f, -3.6f).Around(3) +
                       Jewel(0.85f, kBlue).At(0, 8.8f, -3.6f).Turned(0, 60, 0).Around(3);
  return AsFind(Gleaming(cup.Painted(kGold) + inside) + stones, 0.3f);
}

Shape GoldenMask() {
  const Shape cloth =
      Extrusion(BothHalves({{2, 6}, {4.3f, 4.6f}, {6.4f, -2}, {4.2f, -3.4f}, {4, -6}, {1.6f, -6}}), 2, 0.3f);
  Shape stripes;
  for (const Vec2& end :
       {Vec2(4.3f, 3.5f), Vec2(4.9f, 1.6f), Vec2(5.5f, -0.3f), Vec2(5.7f, -2.1f), Vec2(3.9f, -4.6f)}) {
    // Each stripe ends a little inside the cloth's slanting edge. Its depth of 2.15 against the
    // cloth's 2 makes it show on both faces.
    stripes += Box({2 * end.x, 0.9f, 2.15f}, 0).At(0, end.y, 0);
  }
  const Shape face =
      Extrusion(BothHalves({{2.9f, 3.4f}, {3.1f, -0.6f}, {2.2f, -2.8f}, {0.9f, -3.7f}}), 2.4f, 0.5f).At(0, 0, -1.2f);
  const Shape nose = Cone(0.8f, 0.2f, 1.8f, 4).Faceted().At(0, -0.1f, -2.4f);
  const Shape eye =
      Cutout({{0.5f, 1}, {1.3f, 1.65f}, {2.6f, 1.1f}, {1.4f, 0.55f}}) + Stroke({0.5f, 2.1f}, {2.3f, 2.25f}, 0.3f);
  // The face's front is at z = -2.4, so the ink lies 0.04 before it.
  const Shape features = (eye.Symmetric() + Quad({1.8f, 0.35f}).At(0, -1.9f, 0)).Painted(kInk).At(0, 0, -2.44f);
  const Shape beard = Cone(0.75f, 0.55f, 3, 6).At(0, -5, -1.8f);
  return AsFind(Gleaming(cloth.Painted(kGold) + (face + nose).Painted(kYellow) + (stripes + beard).Painted(kBlue)) +
                    features + Jewel(0.9f, kRed).At(0, 4.6f, -1.05f),
                0.31f);
}

Shape Diamond() {
  const Shape stone = Lathe({{0, -5.6f}, {5.4f, 0}}, 8).Painted(kSky) +
                      Lathe({{5.4f, 0}, {3.3f, 2.5f}}, 8).Painted(Lerp(kSky, kPorcelain, 0.45f)) +
                      Lathe({{3.3f, 2.5f}, {0, 2.5f}}, 8).Painted(Lerp(kSky, kPorcelain, 0.8f));
  // Facets differ in brightness, as they do when light bounces about inside.
  const auto sparkle = [](Vertex& v) {
    // The factor stays between 0.8 and 1. Faceted has to come before this edit, so that the
    // corners of a facet share one normal and get one shade.
    v.color = Rgba8::From(v.color.ToColor().Shaded(0.9f + 0.1f * std::sin(v.normal.x * 9)));
  };
  return AsFind(Gleaming(stone.Faceted().Edited(sparkle)).Glowing(0.4f), 0.26f);
}

Shape Crown() {
  // Each point is 5 wide, while a hexagon 4 from its centre has sides of about 4.6, so the six
  // overlap into a closed band.
  const Shape point = Extrusion({{-2.5f, 1}, {2.5f, 1}, {2.5f, 2.8f}, {0, 6.6f}, {-2.5f, 2.8f}}, 0.5f) +
                      Sphere(0.75f, 4).At(0, 6.8f, 0);
  // The tilt comes before the move and leans the tips outwards, away from the crown's axis.
  const Shape gold = point.Turned(-9, 0, 0).At(0, 0, -4).Around(6).Painted(kGold);
  const Shape velvet = Lathe({{4, 1}, {3.6f, 3.6f}, {2, 4.9f}, {0, 5.2f}}, 8).Painted(kRed);
  const Shape fur = Lathe({{0, 0}, {4.9f, 0}, {5.3f, 0.7f}, {4.9f, 1.4f}, {3.8f, 1.4f}}).Painted(kPorcelain);
  const Shape stones =
      Jewel(0.95f, kBlue).At(0, 3, -4.65f).Around(3) + Jewel(0.95f, kGreen).At(0, 3, -4.65f).Turned(0, 60, 0).Around(3);
  return AsFind(Gleaming(gold) + velvet + fur + stones, 0.31f);
}

}  // namespace quillory::Finds
