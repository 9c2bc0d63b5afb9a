/*
 * Models small belongings as sums of simple solids, coloured part by part, and hands each sum to
 * AsFind for its final place and size. Units differ from one function to the next, so numbers
 * can't be carried over between them. Much of the work is saved by symmetry: half or one piece is
 * built, then mirrored, repeated or spun. Holes, lenses and marks are not cut into anything; they
 * are extra pieces that end slightly outside the surface they belong to.
 */
#include "art/loot/Keepsakes.h"

#include "art/Palette.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/loot/Find.h"
#include "art/loot/Parts.h"

namespace quillory::Finds {

using namespace Palette;

Shape LuckyDie() {
  // The die reaches to 4 on each side, so the pip lies 0.03 clear of the face.
  const Shape pip = Disc(0.85f, 10).Painted(kPorcelain).At(0, 0, -4.03f);
  const Shape two = pip.At(-1.8f, -1.8f, 0) + pip.At(1.8f, 1.8f, 0);
  const Shape six = pip.At(1.7f, -2, 0).Repeated(3, kUp * 2.f).Symmetric();
  // Five, two, three, four, one and six, in that order. Opposite faces add up to seven: five in
  // front and two behind, three and four at the sides, one and six above and below.
  const Shape pips = two.Symmetric() + pip + two.Turned(0, 180, 0) + (two + pip).Turned(0, -90, 0) +
                     two.Symmetric().Turned(0, 90, 0) + pip.Turned(90, 0, 0) + six.Turned(-90, 0, 0);
  return AsFind((RoundedBox(Vec3(8), 1).Painted(kRed) + pips).Glossy(), 0.2f);
}

Shape Horseshoe() {
  // Only the half with positive x is listed, up the outer edge and back down the inner one. The
  // open end is at the top.
  const Shape iron = Extrusion(BothHalves({{1.6f, -5},
                                           {4, -3.7f},
                                           {5.2f, -1},
                                           {5, 2},
                                           {4.1f, 4.2f},
                                           {4.9f, 4.5f},
                                           {4.6f, 5.7f},
                                           {1.9f, 5},
                                           {2.9f, 1.6f},
                                           {3, -0.6f},
                                           {2.3f, -2.1f},
                                           {1, -2.8f}}),
                               1.3f, 0.3f);
  Shape holes;
  // The nail holes are dark rods 1.36 long through iron 1.3 thick, so 0.03 shows on either face.
  // Three become six by mirroring.
  for (const Vec2& at : {Vec2(2.6f, -3.2f), Vec2(4.05f, -0.7f), Vec2(3.8f, 2.2f)})
    holes += Facing(Cylinder(0.45f, 1.36f, 5)).At(Vec3(at, 0));
  return AsFind(iron.Painted(kSteel).Glossy() + holes.Symmetric().Painted(kInk), 0.25f);
}

Shape OldKey() {
  const Shape ring = Hoop(1.35f, 0.55f, 8);
  // Three rings make a clover: one at the end and two beside the stem, at y = -1.6 and 1.6.
  const Shape bow = ring.At(-6.4f, 0, 0) + ring.At(-4.2f, -1.6f, 0).Repeated(2, kUp * 3.2f);
  const Shape stem =
      Tube({{-4, 0, 0}, {7.5f, 0, 0}}, 0.65f, 6) + Cylinder(1.05f, 0.8f, 6).Turned(0, 0, 90).At(-1.8f, 0, 0);
  // The bit starts at y = 0, the middle of the stem, so that no gap shows where they meet. The
  // notch between x = 4.8 and 5.7 makes its two teeth.
  const Shape bit = Extrusion(
      {{3.6f, 0}, {3.6f, -3.2f}, {4.8f, -3.2f}, {4.8f, -1.8f}, {5.7f, -1.8f}, {5.7f, -3.2f}, {6.9f, -3.2f}, {6.9f, 0}},
      0.8f);
  return AsFind((bow + stem + bit).Painted(kCopper).Glossy(), 0.31f);
}

Shape Spectacles() {
  const Shape arm = Tube({{6.3f, 0.8f, 0}, {6.6f, 0.8f, 1}, {6, 0.8f, 6.5f}, {5.6f, -1, 8}}, 0.38f, 4);
  const Shape frame = (Hoop(2.8f, 0.55f).At(3.7f, 0, 0) + arm).Symmetric() +
                      Tube({{-1.2f, 0.6f, 0}, {0, 1.2f, 0}, {1.2f, 0.6f, 0}}, 0.42f, 4);
  const Shape lens =
      Facing(Cylinder(2.6f, 0.2f)).Painted(kSky) + Stroke({-1.5f, -0.2f}, {0.3f, 1.6f}, 0.7f).At(0, 0, -0.15f);
  // The lenses are repeated, not mirrored like the frame, so the glint leans the same way in both.
  return AsFind((frame.Painted(kCharcoal) + lens.At(-3.7f, 0, 0).Repeated(2, kRight * 7.4f)).Glossy(), 0.29f);
}

Shape Harmonica() {
  const Shape comb = Box({14, 2.6f, 4.6f}, 0.3f).Painted(kRed);
  const Shape covers = Box({11.6f, 4, 3.6f}, 0.6f).Painted(kChrome).At(0, 0, 0.2f);
  const Shape plates = Box({14.2f, 0.3f, 4.8f}, 0).Painted(kGold).At(0, -1.2f, 0).Repeated(2, kUp * 2.4f);
  // Eight holes 1.5 apart run from x = -5.25 to 5.25, centred on the comb. Being 4.7 deep in a
  // comb of 4.6, they show at front and back.
  const Shape holes = Box({0.9f, 1.3f, 4.7f}, 0).Painted(kInk).At(-5.25f, 0, 0).Repeated(8, kRight * 1.5f);
  const Shape maker = Disc(1, 10).Scaled({3, 1, 1}).Turned(90, 0, 0).Painted(kBlue).At(0, 2.03f, 0.2f);
  return AsFind((comb + covers + plates + holes + maker).Glossy().Turned(-15, 0, 0), 0.29f);
}

Shape BriarPipe() {
  const Shape bowl =
      Lathe({{0, -2.6f}, {1.8f, -2.1f}, {2.7f, -0.3f}, {2.6f, 1.8f}, {2.2f, 3.4f}, {1.6f, 3.4f}}, 10).Painted(kRust) +
      Lathe({{1.6f, 3.4f}, {1.5f, 2.5f}, {0, 2.5f}}, 10).Painted(kInk) +
      Torus(2.3f, 0.35f, 10, 4).Painted(kGold).At(0, 2.9f, 0);
  // Shank and stem meet at (5, 0.8) with the same radius of 0.85. The ferrule is wider, 1.05, and
  // hides the joint and the change of colour.
  const Shape shank = Tapered({{0.5f, -1.4f, 0}, {3, -1.1f, 0}, {5, 0.8f, 0}}, 1.2f, 0.85f).Painted(kRust);
  const Shape stem =
      Tapered({{5, 0.8f, 0}, {6.6f, 2.9f, 0}, {8.2f, 3.9f, 0}, {10.4f, 4, 0}}, 0.85f, 0.45f).Painted(kCharcoal);
  const Shape ferrule = Tube({{4.7f, 0.45f, 0}, {5.3f, 1.15f, 0}}, 1.05f, 6).Painted(kGold);
  return AsFind((bowl + shank + stem + ferrule).Glossy(), 0.29f);
}

Shape Handcuffs() {
  const Shape cuff = Hoop(2.8f, 0.6f).Painted(kChrome) + Box({3.2f, 2.1f, 1.5f}, 0.3f).Painted(kSteel).At(0, 3.1f, 0) +
                     Disc(0.45f, 6).Painted(kInk).At(0, 3.1f, -0.78f);
  const Shape link = Hoop(0.8f, 0.3f, 6, 3).Scaled({1.3f, 1, 1}).Painted(kChrome);
  // The outer links lie at 45 degrees in the plane of the cuffs. The middle one is tipped out of
  // that plane, so it seems to pass through them.
  const Shape chain = link.Turned(0, 0, -45).At(1.9f, 4.7f, 0).Symmetric() + link.Turned(40, 0, 0).At(0, 5.5f, 0);
  // Each cuff turns about its own centre before it moves out, which leans its lock towards the
  // chain.
  return AsFind((cuff.Turned(0, 0, 25).At(4.3f, 0, 0).Symmetric() + chain).Glossy(0.8f), 0.32f);
}

Shape BottledLetter() {
  const Shape glass = Lathe({{0, 0},
                             {2.5f, 0},
                             {2.9f, 0.6f},
                             {2.9f, 7},
                             {2.3f, 8.6f},
                             {1.1f, 9.8f},
                             {1.1f, 12},
                             {1.5f, 12.1f},
                             {1.5f, 12.9f},
                             {0, 12.9f}},
                            10);
  // The dark core is 0.05 longer than the paper, so its ends show as the inside of the roll. It
  // must stay thinner than the narrow end: 1.1 * 0.6 = 0.66 against 0.7.
  const Shape letter = Cone(0.7f, 1.7f, 6, 8).Painted(kCream) + Cone(1.25f, 1.4f, 0.9f, 8).Painted(kRed) +
                       Cylinder(1.1f, 6.05f, 8).Scaled({0.6f, 1, 0.6f}).Painted(kOak);
  // The letter is 6 long and centred at 15, so it starts at y = 12, inside the neck that ends at
  // 12.9. Stretching comes before the tilt and so follows the bottle's own axis.
  return AsFind((glass.Painted(Lerp(kTeal, kGreen, 0.4f)).Glossy(0.9f) + letter.At(0, 15, 0))
                    .Scaled({1.2f, 0.9f, 1.2f})
                    .Turned(0, 0, -30),
                0.32f);
}

Shape SheriffBadge() {
  // The balls are spun round y in a flat ring, which Facing then stands up to meet the star's
  // points; these reach 5.2, the balls' centres 5.
  const Shape tips = Facing(Sphere(0.8f, 6).At(0, 0, 5).Around(6));
  const Shape star = Extrusion(StarOutline(6, 5.2f, 2.9f), 1, 0.3f) + tips;
  const Shape boss =
      Facing(Cylinder(2.2f, 1.4f)).Painted(kBlue) + TwoFaced(Cutout(StarOutline(5, 1.7f, 0.75f)).At(0, 0, -0.73f));
  return AsFind(Gleaming(star.Painted(kChrome) + boss), 0.24f);
}

Shape OldCamera() {
  const Shape metal = Box({11, 7, 3.6f}, 0.5f) + Box({3.6f, 1.8f, 3}, 0.5f).At(0, 3.9f, 0) +
                      Facing(Cylinder(2.7f, 2, 12, 0.3f)).At(0, -0.5f, -2.6f);
  const Shape leather = Box({11.2f, 4.4f, 3.9f}, 0.5f).Painted(kCharcoal).At(0, -0.6f, 0);
  // The discs are stacked 0.03 apart from back to front. The barrel ends at z = -3.6, so the whole
  // stack goes to -3.63. The last disc stays unpainted, a white glint.
  const Shape lens =
      Disc(2.1f).Painted(kInk) + Disc(1.45f).Painted(kBlue).At(0, 0, -0.03f) + Disc(0.45f, 8).At(-0.5f, 0.5f, -0.06f);
  const Shape fittings = Cylinder(0.8f, 1.2f, 8).Painted(kRed).At(-3.7f, 3.9f, 0) +
                         Quad({1.9f, 1}).Painted(kYellow).At(3.6f, 2.4f, -1.83f);
  return AsFind((metal.Painted(kChrome) + leather + lens.At(0, -0.5f, -3.63f) + fittings).Glossy(), 0.26f);
}

Shape PocketWatch() {
  // The case is open in front: its profile ends at radius 3.7 and height 0.5, where the dial of
  // radius 3.8 closes it.
  const Shape gold = Facing(Lathe({{0, -1}, {4, -0.9f}, {4.8f, 0}, {4.4f, 0.9f}, {3.8f, 0.9f}, {3.7f, 0.5f}}, 16)) +
                     Cylinder(0.9f, 1.6f, 8).At(0, 5.2f, 0) + Hoop(1.5f, 0.38f, 10).At(0, 6.7f, 0);
  // A mark is laid flat and moved out to 3 before it is spun, so its long side points at the
  // centre at all twelve hours.
  const Shape marks = Facing(Quad({0.35f, 0.75f}).Turned(90, 0, 0).At(0, 0, 3).Around(12));
  const Shape hands = Stroke({0, 0}, {1.9f, 1.5f}, 0.4f) + Stroke({0, 0}, {-1.4f, 1}, 0.55f) + Disc(0.5f, 8);
  return AsFind(Gleaming(gold.Painted(kGold)) + Disc(3.8f, 16).Painted(kPorcelain).At(0, 0, -0.5f) +
                    (marks + hands).Painted(kInk).At(0, 0, -0.56f),
                0.26f);
}

Shape Medal() {
  const Shape band = Box({2.8f, 7.5f, 0.3f}, 0).Painted(kBlue) + Box({0.9f, 7.5f, 0.4f}, 0).Painted(kPorcelain);
  // The band's lower end is brought near the origin first, so the turn swings it about that end
  // and the two strands meet above the disc.
  const Shape strand = band.At(0, 3.6f, 0).Turned(0, 0, 22).At(0, 2.6f, 0);
  const Shape disc = Facing(Cylinder(3.5f, 1.2f, 14, 0.3f)).Painted(kGold.Shaded(0.9f)) +
                     Extrusion(StarOutline(5, 2.6f, 1.2f), 1.9f, 0.25f).Painted(kYellow);
  // The mirrored strand sits 0.3 further back, so the two cross without sharing a surface.
  return AsFind(strand + strand.Mirrored().At(0, 0, 0.3f) + Gleaming(disc), 0.29f);
}

}  // namespace quillory::Finds
