/*
 * Builds small objects out of lathed, extruded and tube-like solids, each in whatever units suit
 * its modelling. Every function ends in AsFind, which recentres the sum and scales it by its
 * longest side, so only proportions matter until then and a part that sticks out further shrinks
 * all the others. Flat details float a few hundredths of a unit in front of the surface behind
 * them, because at equal depth the two would flicker.
 */
#include "art/loot/Junk.h"

#include "art/Palette.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/loot/Find.h"
#include "art/loot/Parts.h"

namespace quillory::Finds {

using namespace Palette;

Shape BottleCap() {
  // The crimp is 0.9 deep, so its back is at z = 0.45. The liner is placed at -0.48 and then
  // turned half round, which leaves it 0.03 behind that back and facing away.
  const Shape crimp = Extrusion(StarOutline(16, 5.4f, 4.5f), 0.9f).Painted(kChrome);
  const Shape top = Facing(Lathe({{4.6f, 0}, {4.2f, 1.5f}, {3.7f, 1.8f}, {0, 1.8f}}, 16)).Painted(kRed);
  const Shape star = Cutout(StarOutline(5, 3, 1.3f)).Painted(kCream).At(0, 0, -1.85f);
  const Shape liner = Disc(4, 16).Painted(kRed.Shaded(0.7f)).At(0, 0, -0.48f).Turned(0, 180, 0);
  return AsFind((crimp + top + star + liner).Glossy(), 0.2f);
}

Shape Bone() {
  // One knuckle becomes four: the repeat adds a second 2.6 higher, at y = 1.3, and the mirroring
  // copies both to the other end.
  const Shape knuckles = Sphere(1.7f, 8).At(5.5f, -1.3f, 0).Repeated(2, kUp * 2.6f).Symmetric();
  const Shape shaft = Lathe({{1.5f, -5}, {1, -2.5f}, {1, 2.5f}, {1.5f, 5}}, 8).Turned(0, 0, 90);
  return AsFind((knuckles + shaft).Painted(kCream), 0.32f);
}

Shape RustyCan() {
  // The profile climbs the outside and stops at the rim; the second one starts at the same point
  // and goes down, so its faces look into the can.
  const Shape tin = Lathe({{0, 0}, {3.6f, 0}, {3.3f, 0.6f}, {3.3f, 7.4f}, {3.6f, 8}, {3.1f, 8}}).Painted(kSteel) +
                    Lathe({{3.1f, 8}, {3.1f, 6.5f}, {0, 6.5f}}).Painted(kWalnut);
  const Shape label =
      Lathe({{3.4f, 1.4f}, {3.4f, 6.6f}}).Painted(kRust) + Lathe({{3.45f, 2.8f}, {3.45f, 5.2f}}).Painted(kSand);
  const Shape tomato = Sphere(1.7f, 8).Scaled({1, 0.9f, 0.3f}).Painted(kRed) +
                       Cutout(StarOutline(4, 1, 0.35f)).Painted(kGreen).At(0, 1.1f, -0.55f);
  // The first move brings the lid's lower edge close to the x axis, so the turn tilts it about
  // that edge like a hinge. Only then does it go to the back of the rim.
  const Shape lid =
      Extrusion(StarOutline(10, 3.2f, 2.8f), 0.2f).Painted(kChrome).At(0, 3, 0).Turned(-32, 0, 0).At(0, 8, 3);
  return AsFind((tin + label + TwoFaced(tomato.At(0, 4, -3.4f)) + lid).Glossy(0.4f), 0.27f);
}

Shape Boot() {
  const Shape upper = Extrusion(
      {{-5, 1}, {6, 1}, {6.3f, 2.8f}, {5.2f, 4.3f}, {2, 4.6f}, {0, 6.2f}, {0, 10}, {-5, 10}, {-4.6f, 5.5f}, {-5.3f, 3}},
      4.6f, 0.9f);
  const Shape sole = Extrusion(
      {{-5.3f, -0.6f}, {-2, -0.6f}, {-1.7f, 0.3f}, {0.5f, -0.4f}, {6.6f, -0.2f}, {6.6f, 1.3f}, {-5.4f, 1.3f}}, 5, 0.3f);
  const Shape cuff = Torus(2.3f, 0.65f, 10, 4).Painted(kSand) + Cylinder(2.2f, 0.5f, 8).Painted(kInk);
  Shape laces;
  // The points follow the front edge of the upper. Each lace wraps round it and ends at z = 2.3 on
  // both sides, half of the upper's depth of 4.6.
  for (const Vec3& at : {Vec3(1.6f, 5, 0), Vec3(0.1f, 6.5f, 0), Vec3(0.05f, 8.2f, 0)}) {
    laces += Tube({{-1.1f, -0.4f, -2.3f}, {0, 0, -1.7f}, {0, 0, 1.7f}, {-1.1f, -0.4f, 2.3f}}, 0.35f, 4).At(at);
  }
  // At 4.8 deep against 4.6, one box shows 0.1 on both sides of the boot.
  const Shape patch = Box({2.2f, 2, 4.8f}, 0).Painted(kOlive).Turned(0, 0, 12).At(-2.6f, 3.6f, 0);
  return AsFind(upper.Painted(kRust) + sole.Painted(kCharcoal) + cuff.At(-2.5f, 10, 0) + laces.Painted(kCream) + patch,
                0.31f);
}

Shape OldSpoon() {
  // Outside and inside share the rim point (2.3, 0.3). At the bottom they are 0.3 apart, which
  // gives the bowl its thickness.
  const Shape outside = Lathe({{0, -1.2f}, {1.7f, -0.8f}, {2.6f, 0.3f}, {2.3f, 0.3f}}).Painted(kChrome);
  const Shape inside = Lathe({{2.3f, 0.3f}, {1.5f, -0.55f}, {0, -0.9f}}).Painted(kSteel);
  const Shape handle = Extrusion({{2, 0.5f},
                                  {-1.5f, 0.6f},
                                  {-8, -0.4f},
                                  {-9, -1.2f},
                                  {-9.1f, -2.2f},
                                  {-8.2f, -2.8f},
                                  {-7, -2.4f},
                                  {-1.4f, -0.5f},
                                  {2, -0.5f}},
                                 0.7f, 0.2f);
  return AsFind((Facing(outside + inside).Scaled({1.35f, 1, 1}).At(5.2f, 0, 0) + handle.Painted(kChrome)).Glossy(0.9f),
                0.32f);
}

Shape Dentures() {
  // The outline is a half circle of radius 4.8 in seven points, with one more at each end to carry
  // the gum back to y = -2.
  std::vector<Vec2> arch{{-4.6f, -2}};
  for (int angle = -90; angle <= 90; angle += 30)
    arch.push_back(Vec2(std::sin(Radians(angle)), std::cos(Radians(angle))) * 4.8f);
  arch.emplace_back(4.6f, -2);
  Shape jaw = Extrusion(arch, 1.8f, 0.6f).Turned(-90, 0, 0).Painted(Lerp(kPink, kRed, 0.35f));
  for (int i = 0; i < 8; ++i) {
    // The gum reaches up to 0.9 once it lies flat, so a tooth that starts at 0.6 is rooted in it
    // and needs no bottom.
    const Shape tooth = Lathe({{1.05f, 0.6f}, {1.05f, 2}, {0.75f, 2.5f}, {0, 2.5f}}, 4).Turned(0, 45, 0).Faceted();
    // Moving before turning spreads the teeth along the arch: eight of them, 26 degrees apart,
    // from -91 to 91.
    jaw += tooth.Painted(kPorcelain).At(0, 0, -3.65f).Turned(0, 26 * (static_cast<float>(i) - 3.5f), 0);
  }
  // The upper jaw is the lower one upside down. Shifting it by -2 puts its back end on the x axis,
  // so the 30 degrees open the mouth at the front.
  const Shape upper = jaw.At(0, -1.8f, -2).Turned(0, 0, 180).Turned(30, 0, 0).At(0, 1.9f, 2);
  return AsFind((jaw + upper).Glossy(), 0.23f);
}

Shape FishBones() {
  const Shape head =
      Extrusion({{3, 3.2f}, {5.8f, 2.4f}, {8, 0.3f}, {6, -0.5f}, {7.4f, -1.4f}, {5.5f, -2.6f}, {3, -3.2f}}, 1.8f, 0.5f);
  const Shape tail = Extrusion({{-5, 0}, {-8.3f, 3}, {-7.4f, 0}, {-8.3f, -3}}, 0.8f, 0.2f);
  Shape bones = Rod({-6, 0, 0}, {3.5f, 0, 0}, 0.5f);
  // Each pair is a place on the spine and a rib length, shrinking towards the tail. The tips lie
  // 0.8 further back than the middle.
  for (const auto& [x, reach] : {std::pair{1.8f, 3.2f}, {-0.2f, 3.f}, {-2.2f, 2.4f}, {-4.f, 1.6f}}) {
    bones += Tube({{x - 0.8f, reach, 0}, {x, 0, 0}, {x - 0.8f, -reach, 0}}, 0.42f, 5);
  }
  // A stroke and its mirror image make a cross, 0.03 outside the head's side at z = -0.9. The
  // negative scale below puts another on the far side.
  const Shape eye = (Stroke({-0.7f, -0.7f}, {0.7f, 0.7f}, 0.45f).Symmetric()).Painted(kInk).At(4.9f, 0.9f, -0.93f);
  return AsFind((head + tail).Painted(kSky) + bones.Painted(kCream) + eye + eye.Scaled({1, 1, -1}), 0.33f);
}

Shape AppleCore() {
  const Shape peel = Lathe({{0, 2.6f}, {3.7f, 2.6f}, {3.3f, 4}, {1.8f, 4.9f}, {0, 4.4f}}, 9).Painted(kRed).Glossy();
  // The flesh is open at both ends, at y = 2.6 and -2.6, where the flat undersides of the two
  // peels cover it.
  const Shape flesh = Lathe({{3.3f, -2.6f}, {1.8f, -1.5f}, {1.4f, 0}, {1.8f, 1.5f}, {3.3f, 2.6f}}, 9).Painted(kCream);
  const Shape pips = Sphere(0.35f, 4).Scaled({1, 1.9f, 1}).At(0, 0, -1.4f).Around(5) +
                     Tube({{0, 4.3f, 0}, {-0.2f, 5.8f, 0}, {-0.9f, 7, 0}}, 0.35f, 5);
  const Shape leaf = Extrusion({{0, 5.4f}, {0.9f, 6.9f}, {3.4f, 7.3f}, {2.2f, 5.5f}}, 0.3f).Painted(kGreen);
  return AsFind(peel + peel.Turned(0, 0, 180) + flesh + pips.Painted(kWalnut) + leaf, 0.26f);
}

Shape Sock() {
  const Shape foot = Tube(Filleted({{0, 9, 0}, {0, 0, 0}, {5.5f, -2, 0}}, 2.2f), 2.1f, 10).Painted(kPorcelain);
  // Toe, heel and cuff are separate solids that bulge out of the tube; the heel also fills the
  // corner that the fillet cuts off. The flattening to 0.55 comes after the sum, so they all keep
  // fitting.
  const Shape patches =
      Sphere(2.2f, 10).At(5.5f, -2, 0) + Sphere(1.9f, 8).At(-0.25f, -0.1f, 0) + Cylinder(2.35f, 1.6f, 10).At(0, 9, 0);
  const Shape stripes = Rod(kUp * 4.f, kUp * 5.f, 2.2f, 10).Repeated(2, kUp * 2.1f).Painted(kBlue);
  return AsFind((foot + patches.Painted(kRed) + stripes).Scaled({1, 1, 0.55f}), 0.29f);
}

Shape RubberDuck() {
  const Shape body = Sphere(3.6f, 10).Scaled({1.3f, 0.85f, 1}) + Sphere(2.6f, 10).At(2, 4.3f, 0) +
                     Cone(2, 0.3f, 3.6f, 6).Turned(0, 0, 45).At(-4, 2, 0);
  // Wing and eye are modelled for the -z side only and mirrored below, so a change here reaches
  // both sides.
  const Shape side = Sphere(1.8f, 6).Scaled({1.4f, 0.85f, 0.4f}).Painted(kGold).At(-0.6f, 0.3f, -3.2f) +
                     Sphere(0.55f, 5).Painted(kInk).At(3, 5, -2);
  const Shape beak = Sphere(1.5f, 6).Scaled({1.2f, 0.5f, 1}).Painted(kOrange).At(4.8f, 3.8f, 0);
  return AsFind((body.Painted(kYellow) + side + side.Scaled({1, 1, -1}) + beak).Glossy(0.5f), 0.25f);
}

}  // namespace quillory::Finds
