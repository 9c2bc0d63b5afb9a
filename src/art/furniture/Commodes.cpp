/*
 * Dresses one shared toilet model up in different ways, chosen by number. Every look starts from
 * `Toilet` with its own pair of colours and adds parts around it, so the fixture itself keeps its
 * shape and place. Parts on top are placed from the two tank constants, while those at the sides
 * use plain offsets mirrored by a `side` of -1 or 1.
 */
#include "art/furniture/Commodes.h"

#include "art/Palette.h"
#include "art/furniture/Washroom.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"

namespace quillory {
namespace {

using namespace Palette;

// The crown, the rocket's nose and the throne's back are all placed from this height, so it has to
// follow the tank that `Toilet` makes.
constexpr float kTankTop = 0.995f;
constexpr float kTankZ = -0.13f;

/// A gold body under a crown on the tank.
Shape GoldenCommode() {
  Shape crown = Cylinder(0.13f, 0.07f, 12).Painted(kGold);
  // The points stand in a straight row from x = -0.1 to 0.1 rather than around the rim, and the
  // middle one is 0.14 m high against 0.09 for the rest.
  for (int point = 0; point < 5; ++point) {
    const float x = -0.1f + 0.05f * static_cast<float>(point);
    crown += Cone(0.03f, 0, 0.09f + (point == 2 ? 0.05f : 0), 6).Painted(kGold).At(x, 0.07f, 0);
  }
  crown += Sphere(0.022f, 8).Painted(kRed).At(0, 0.04f, -0.13f);
  return Toilet(Lerp(kGold, kYellow, 0.35f), kWalnut) + crown.Glossy(0.9f).At(0, kTankTop, kTankZ);
}

/// A red throne: a padded back in a gold frame, and arms.
Shape ThroneCommode() {
  const Color velvet = kRed.Shaded(0.85f);
  // Low enough to pass under a shelf on the wall above.
  const Shape back =
      RoundedBox({0.62f, 0.56f, 0.08f}, 0.03f).Painted(velvet).At(0, kTankTop + 0.3f, -0.08f) +
      Rod({-0.36f, kTankTop + 0.6f, -0.08f}, {0.36f, kTankTop + 0.6f, -0.08f}, 0.035f, 8).Painted(kGold) +
      Rod({-0.34f, 0.5f, -0.08f}, {-0.34f, kTankTop + 0.6f, -0.08f}, 0.03f, 8).Painted(kGold) +
      Rod({0.34f, 0.5f, -0.08f}, {0.34f, kTankTop + 0.6f, -0.08f}, 0.03f, 8).Painted(kGold) +
      Sphere(0.06f, 10).Painted(kGold).At(-0.36f, kTankTop + 0.62f, -0.08f).Repeated(2, kRight * 0.72f);
  Shape arms;
  for (const float side : {-1.f, 1.f}) {
    // The pad's underside is at 0.605, so the post and the rail, which end at 0.62, run into it
    // and leave no gap.
    arms += RoundedBox({0.09f, 0.07f, 0.46f}, 0.03f).Painted(velvet).At(side * 0.33f, 0.64f, -0.27f) +
            Rod({side * 0.33f, 0, -0.46f}, {side * 0.33f, 0.62f, -0.46f}, 0.025f).Painted(kGold) +
            Rod({side * 0.33f, 0.62f, -0.04f}, {side * 0.33f, 0.62f, -0.46f}, 0.02f).Painted(kGold);
  }
  return Toilet(kPorcelain, kGold) + (back + arms).Glossy(0.6f);
}

/// A rocket on the launch pad: a nose cone on the tank and fins at its sides.
Shape RocketCommode() {
  const Shape nose = Cylinder(0.17f, 0.3f, 14).Painted(kPorcelain).At(0, kTankTop, kTankZ) +
                     Cone(0.17f, 0, 0.42f, 14).Painted(kRed).At(0, kTankTop + 0.3f, kTankZ) +
                     Torus(0.175f, 0.018f, 14, 6).Painted(kSteel).At(0, kTankTop + 0.3f, kTankZ) +
                     Cylinder(0.06f, 0.02f, 10).Painted(kSky).Turned(90, 0, 0).At(0, kTankTop + 0.16f, kTankZ - 0.17f);
  Shape fins;
  for (const float side : {-1.f, 1.f}) {
    // `side` moves only the middle of each fin while the 0.02 is always taken off first, so the
    // first corner stays the smaller one on both sides. The lower fins sit 2 cm further out and
    // overlap the upper ones between 0.35 and 0.45, which makes the outline flare.
    fins += BoxBetween({side * 0.26f - 0.02f, 0.35f, -0.22f}, {side * 0.26f + 0.02f, 0.95f, -0.04f}, 0.01f)
                .Painted(kRed)
                .At(side * 0.02f, 0, 0) +
            BoxBetween({side * 0.3f - 0.02f, 0.05f, -0.24f}, {side * 0.3f + 0.02f, 0.45f, -0.02f}, 0.01f).Painted(kRed);
  }
  return Toilet(kPorcelain.Shaded(1.02f), kBlue) + (nose + fins).Glossy(0.7f);
}

/// A beach hut: bamboo poles and a palm-leaf roof over a sea-green commode.
Shape TikiCommode() {
  const Color bamboo = Lerp(kSand, kOlive, 0.3f);
  Shape hut;
  for (const float side : {-1.f, 1.f}) {
    hut += Rod({side * 0.36f, 0, -0.04f}, {side * 0.36f, 1.35f, -0.04f}, 0.035f, 8).Painted(bamboo) +
           Rod({side * 0.36f, 0, -0.72f}, {side * 0.36f, 1.35f, -0.72f}, 0.035f, 8).Painted(bamboo);
  }
  // The roof is centred on z = -0.38, midway between the poles at -0.04 and -0.72. It is flattened
  // before it is moved, as scaling afterwards would shrink that offset too.
  hut += Cone(0.56f, 0.03f, 0.28f, 10).Painted(Lerp(kGreen, kOlive, 0.45f)).Scaled({1, 1, 0.8f}).At(0, 1.34f, -0.38f) +
         Cone(0.6f, 0.5f, 0.05f, 10).Painted(Lerp(kSand, kOrange, 0.3f)).Scaled({1, 1, 0.8f}).At(0, 1.3f, -0.38f) +
         Sphere(0.07f, 8).Painted(kOrange).At(0.14f, kTankTop + 0.07f, kTankZ);
  return Toilet(Lerp(kTeal, kMint, 0.4f), bamboo) + hut;
}

}  // namespace

// Any number without a case, 0 and out-of-range values included, gives the plain toilet. A new
// look needs a case here and a higher `kCommodeLooks`.
Shape CommodeLook(int look) {
  switch (look) {
    case 1:
      return GoldenCommode();
    case 2:
      return ThroneCommode();
    case 3:
      return RocketCommode();
    case 4:
      return TikiCommode();
    default:
      return Toilet();
  }
}

}  // namespace quillory
