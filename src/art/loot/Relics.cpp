/*
 * Builds each relic from kit solids in units of its own, roughly a dozen to its length, and hands
 * the result to AsFind with a number chosen for that relic. Parts are painted before they are
 * joined, so one shape carries several colours. Marks meant to be seen lie slightly in front of
 * the surface behind them, towards -z, and flat relics repeat theirs on the back through TwoFaced.
 * The functions share no state and can be called in any order.
 */
#include "art/loot/Relics.h"

#include "art/Palette.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/loot/Find.h"
#include "art/loot/Parts.h"

namespace quillory::Finds {

using namespace Palette;

Shape StoneAxe() {
  const Shape haft = Tapered({{0, -8, 0}, {0.3f, -2, 0}, {0, 5.6f, 0}}, 0.85f, 1.05f).Painted(kPine);
  const Shape flint =
      Extrusion({{-3.4f, 1.8f}, {0, 1.2f}, {4.6f, -0.4f}, {6, 2.6f}, {5.2f, 5.8f}, {0, 4.6f}, {-3.4f, 4.2f}}, 2.3f,
                0.95f)
          .Faceted();
  // The strap is tilted before it is mirrored, so its copy leans the other way and the two cross
  // over the flint. At 2.7 deep against the flint's 2.3, they stand 0.2 proud on both sides.
  const Shape lashing = Box({0.75f, 4.8f, 2.7f}, 0.2f).Turned(0, 0, 35).At(0, 2.9f, 0).Symmetric() +
                        Torus(0.95f, 0.35f, 6, 3).At(0, -6.4f, 0).Repeated(3, kUp * 0.9f);
  return AsFind((haft + flint.Painted(kSteel) + lashing.Painted(kRust)).Turned(0, 0, 25), 0.32f);
}

Shape Skull() {
  const Shape bone = RoundedBox({9, 8, 8.4f}, 3.4f, 2) + Box({5.2f, 3, 4.6f}, 0.6f).At(0, -3.6f, -1.7f);
  const Shape socket = Disc(1.35f, 10).Turned(0, -17, 0).At(1.9f, -0.5f, -4.1f);
  const Shape nose = Cutout({{0, -1.5f}, {0.75f, -2.8f}, {-0.75f, -2.8f}}).At(0, 0, -4.15f);
  // Four teeth at x = -1.8, -0.6, 0.6 and 1.8, so the row is centred. Their fronts are flush with
  // the jaw's at z = -4.
  const Shape teeth = Box({1, 1.6f, 1}, 0).At(-1.8f, -5.4f, -3.5f).Repeated(4, kRight * 1.2f);
  return AsFind((bone + teeth).Painted(kCream) + (socket.Symmetric() + nose).Painted(kInk), 0.25f);
}

Shape Scroll() {
  const Shape roll = (Cylinder(1.2f, 9, 8).Painted(kSand) + Capsule(0.65f, 11.6f, 6).Painted(kWalnut)).At(5, 0, 0);
  const Shape trail = Stroke({-2.8f, -2.6f}, {-1.7f, -1.7f}, 0.5f) + Stroke({-1.1f, -1.6f}, {0.1f, -1.9f}, 0.5f) +
                      Stroke({0.6f, -1.5f}, {0.9f, -0.3f}, 0.5f);
  // Mirroring one diagonal stroke about x = 0 makes the cross, so it has to happen before the move
  // to x = 1.3.
  const Shape cross = Stroke({-1.1f, -1.1f}, {1.1f, 1.1f}, 0.75f).Symmetric().Painted(kRed).At(1.3f, 1.4f, 0);
  const Shape hills = Cutout({{-3.3f, 0.8f}, {-2.4f, 3}, {-1.7f, 1.7f}, {-1.2f, 2.4f}, {-0.5f, 0.8f}}).Painted(kOlive);
  // The sheet's faces are at z = -0.1 and 0.1, so marks at -0.14 clear the paper by 0.04.
  return AsFind(roll.Symmetric() + Box({10, 8.4f, 0.2f}, 0).Painted(kCream) +
                    TwoFaced((trail.Painted(kWalnut) + cross + hills).At(0, 0, -0.14f)),
                0.29f);
}

Shape Amphora() {
  const Shape foot = Lathe({{0, 0}, {2.2f, 0}, {1.3f, 1.1f}, {3.2f, 3.4f}, {4.1f, 5.6f}});
  const Shape neck = Lathe({{4.1f, 7.8f}, {3, 9.3f}, {1.4f, 10.1f}, {1.4f, 12}, {2.5f, 13}, {1.6f, 13}});
  // The first piece fills the gap between foot and neck, sharing their end points (4.1, 5.6) and
  // (4.1, 7.8) so that no seam opens. The second runs from the lip down to the axis and closes the
  // mouth in ink.
  const Shape glaze = Lathe({{4.1f, 5.6f}, {4.1f, 7.8f}}) + Lathe({{1.6f, 13}, {0, 11.5f}});
  // The turn of 45 degrees stands each square on its corner. The later 15 degrees is half the 30
  // between the twelve copies.
  const Shape pattern = Quad({1, 1}).Turned(0, 0, 45).Painted(kCream).At(0, 6.7f, -4).Turned(0, 15, 0).Around(12);
  const Shape handle = Tube({{1.3f, 11.5f, 0}, {3.4f, 12, 0}, {4.5f, 10.8f, 0}, {3.5f, 8.3f, 0}}, 0.5f, 5);
  return AsFind((foot + neck + handle.Symmetric()).Painted(Lerp(kClay, kOrange, 0.5f)) + glaze.Painted(kInk) + pattern,
                0.33f);
}

Shape Ammonite() {
  constexpr int kChambers = 26;
  // A straight piece of shell, `y` counting the chambers from its mouth, wound up into the spiral.
  const auto coil = [](Vec3 p) {
    const Vec3 out(std::sin(p.y * 0.45f), -std::cos(p.y * 0.45f), 0);
    // One turn takes about 14 chambers, by which the scale has fallen to 0.43. The outer edge
    // there, 3.5 * 0.43 = 1.5, meets the inner edge of the mouth, 2.5 - 1 = 1.5, so neighbouring
    // whorls just touch. Changing 0.45, 0.06 or 2.5 alone opens a gap or makes them overlap.
    return (out * (2.5f + p.x) + kForward * p.z) * std::exp(-0.06f * p.y);
  };
  // The mouth is a shallow cone that sinks half a chamber into the shell.
  Shape shell = Lathe({{0, 0.5f}, {1, 0}}, 6).Painted(kWalnut);
  for (int i = 0; i < kChambers; ++i) {
    shell += Lathe({{1, 0}, {1, 1}}, 6).At(0, static_cast<float>(i), 0).Painted(i % 2 == 0 ? kCream : kCopper);
  }
  return AsFind(shell.Warped(coil) + Sphere(0.6f, 6).Painted(kCopper), 0.27f);
}

Shape Trilobite() {
  const Shape slab =
      Extrusion({{-4.4f, -6}, {1, -7.2f}, {5, -5}, {5.8f, 2}, {4, 6.6f}, {-2.5f, 7}, {-5.8f, 3}}, 2, 0.6f).Faceted();
  Shape animal =
      Extrusion(BothHalves({{1.4f, 5.6f}, {3.3f, 4.4f}, {4.1f, 2.4f}, {4.1f, 0.2f}, {3.1f, 2.3f}}), 1.4f, 0.25f);
  for (int i = 0; i < 6; ++i) {
    const float n = static_cast<float>(i);
    // The ribs shorten faster towards the tail: 3.1 at first, 2.8 for the third and about 1.2 for
    // the last.
    const float reach = 3.1f - 0.075f * n * n;
    animal += Tube({{-reach, -0.9f, 0}, {0, 0, -0.4f}, {reach, -0.9f, 0}}, 0.48f, 4).At(0, 1.6f - 1.15f * n, 0);
  }
  const Shape ridge = Tapered({{0, 4.8f, -0.3f}, {0, -5, -0.4f}}, 1.1f, 0.55f).Painted(kSand);
  const Shape eyes = Rivet(0.6f).Painted(kInk).At(2, 3.6f, -0.7f).Symmetric();
  // The slab's front is at z = -1, so at -1.1 the head, 1.4 thick, is partly sunk in the stone.
  return AsFind(slab.Painted(kIron) + TwoFaced((animal.Painted(kPine) + ridge + eyes).At(0, 0, -1.1f)), 0.29f);
}

Shape Dagger() {
  const Shape blade = Lathe({{1.3f, 0}, {1.7f, 6}, {0, 10.5f}}, 4).Scaled({1, 1, 0.35f}).Faceted().Painted(kChrome);
  const Shape guard =
      Tube({{-3, 0.7f, 0}, {-1.6f, -0.2f, 0}, {1.6f, -0.2f, 0}, {3, 0.7f, 0}}, 0.65f, 6) + Sphere(1.2f, 8).At(0, -5, 0);
  const Shape grip = Cylinder(0.8f, 4.4f, 8).Painted(kPurple).At(0, -2.4f, 0);
  // The grip is added after Gleaming to stay dull, and the jewel because it already gleams.
  const Shape dagger = Gleaming(blade + guard.Painted(kGold)) + grip + Jewel(0.95f, kRed).At(0, -0.2f, -0.6f);
  return AsFind(dagger.Turned(0, 0, -90), 0.35f);
}

Shape HornedHelmet() {
  // The ink cone rises from the rim to y = 3 on the axis and serves as the hollow seen from below.
  const Shape dome = Lathe({{4.4f, 0}, {4.2f, 2.4f}, {3, 4.5f}, {1.4f, 5.5f}, {0, 5.8f}}).Painted(kSteel) +
                     Lathe({{0, 3}, {4.4f, 0}}).Painted(kInk);
  // All points have x = 0, so the scaling widens the crest without moving it.
  const Shape ridge = Tube({{0, -2.8f, -4.6f},
                            {0, 0, -4.5f},
                            {0, 2.5f, -4.2f},
                            {0, 4.6f, -3},
                            {0, 5.8f, 0},
                            {0, 4.6f, 3},
                            {0, 2.5f, 4.2f},
                            {0, 0, 4.5f}},
                           0.5f, 4)
                          .Scaled({1.6f, 1, 1});
  const Shape brim = Lathe({{4.3f, -0.3f}, {4.75f, -0.3f}, {4.75f, 1.1f}, {4.2f, 1.2f}});
  const Shape horn =
      Tapered({{3.2f, 2.6f, 0}, {5.6f, 3.3f, 0}, {7, 5.2f, 0}, {7.1f, 7.2f, 0}, {6.2f, 9, 0}}, 1.5f, 0.15f)
          .Painted(kCream);
  return AsFind((dome + (ridge + brim).Painted(kCopper)).Glossy() + horn.Symmetric(), 0.34f);
}

Shape DinosaurEgg() {
  // Narrows the top and widens the bottom: at y = 4 the width is 0.86 of the sphere's, at y = -4
  // it is 1.14.
  const auto pointed = [](Vec3 p) { return p * Vec3(1 - 0.035f * p.y, 1.3f, 1 - 0.035f * p.y); };
  Shape egg = Sphere(4, 14).Painted(kMint);
  for (int i = 0; i < 15; ++i) {
    const float n = static_cast<float>(i);
    const Shape spot = Lathe({{1, 0}, {0, 0.25f}}, 8).Scaled(0.7f + 0.2f * static_cast<float>(i % 3));
    // The sine of the pitch goes in equal steps from -0.875 to 0.875, which spreads the spots
    // evenly over the sphere's height, and the 137.5 degree turns keep them from lining up in
    // columns. They are added before the warp so that they follow the egg's final surface.
    egg += Facing(spot)
               .Painted(kTeal.Shaded(0.8f))
               .At(0, 0, -3.9f)
               .Turned(Degrees(std::asin(n / 8 - 0.875f)), n * 137.5f, 0);
  }
  return AsFind(egg.Warped(pointed).Glossy(0.4f), 0.28f);
}

Shape SabreTooth() {
  // Six points bring the radius down by 0.45 at a time: 2.4, 1.95, 1.5, 1.05, 0.6, 0.15.
  const Shape fang =
      Tapered({{0, 3, 0}, {-0.7f, 0.5f, 0}, {-0.6f, -2, 0}, {0.3f, -4.4f, 0}, {1.8f, -6.4f, 0}, {3.8f, -7.8f, 0}}, 2.4f,
              0.15f, 8);
  // The red ring sits at y = 3, where fang and root meet with radii of 2.4 and 2.5, and covers the
  // step.
  const Shape root = Tapered({{0.1f, 3, 0}, {0.7f, 5, 0}}, 2.5f, 1.7f, 8).Painted(kOak) +
                     Torus(2.4f, 0.45f, 8, 4).Turned(0, 0, -15).Painted(kRed).At(0, 3, 0);
  return AsFind((fang.Painted(kCream).Glossy() + root + Hoop(1.2f, 0.35f, 8).Painted(kRed).At(0.9f, 5.7f, 0))
                    .Scaled({1, 1, 0.75f}),
                0.31f);
}

}  // namespace quillory::Finds
