/*
 * Builds the parts of a market stall to a length or width set by the caller, plus an armchair of
 * fixed size. The awning and the lights step along x from one end to the other, centred on the
 * origin, while the counter stretches its boards and keeps its till the same size.
 */
#include "art/furniture/Market.h"

#include "art/Palette.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/textures/Surfaces.h"

namespace quillory {

using namespace Palette;

Shape StripedAwning(float width, float reach, Color stripe) {
  // An odd count gives both outer strips the `stripe` colour.
  constexpr int kStripes = 13;
  const float each = width / kStripes;
  const float half = each / 2;
  const Shape flap =
      Cutout({{-half, 0}, {half, 0}, {half, -0.14f}, {half / 2, -0.22f}, {-half / 2, -0.22f}, {-half, -0.14f}});
  const Quat slope = Euler(-18, 0, 0);
  // The canvas is moved out before it is turned, so it pivots on its wall edge. The flap is only
  // carried to the turned front edge and so hangs straight: a reach of 1.5 puts it 1.43 out and
  // 0.46 down. Its half-turned copy shows the cloth from behind.
  const Shape strip = Box({each, 0.02f, reach}, 0).At(0, 0, -reach / 2).Turned(slope) +
                      (flap + flap.Turned(0, 180, 0)).At(slope * (kForward * -reach));
  Shape awning;
  for (int i = 0; i < kStripes; ++i) {
    awning += strip.Painted(i % 2 ? kPorcelain : stripe).At(half + each * float(i) - width / 2, 0, 0);
  }
  return awning.Glowing(0.15f);
}

// `swags` has to be at least 1, since the bulb count divides each position.
Shape FairyLights(float length, int swags) {
  constexpr int kBulbsPerSwag = 6;
  constexpr Color kBulbs[] = {kYellow, kPink, kMint, kOrange, kSky};
  const Shape bulb = Lathe({{0, -0.1f}, {0.04f, -0.06f}, {0, 0}}, 5).Glowing();
  const int count = swags * kBulbsPerSwag;
  std::vector<Vec3> wire;
  Shape bulbs;
  for (int i = 0; i <= count; ++i) {
    const float along = float(i % kBulbsPerSwag) / kBulbsPerSwag;
    // The parabola is 0 where swags meet and -0.2 halfway between. Two swags make 13 points, the
    // last one closing the final curve.
    wire.emplace_back(length * (float(i) / float(count) - 0.5f), along * (along - 1) * 0.8f, 0);
    bulbs += bulb.Painted(kBulbs[i % 5]).At(wire.back());
  }
  return Tube(wire, 0.007f, 3).Painted(kInk) + bulbs;
}

Shape StallCounter(float length) {
  const Shape till = Box({0.38f, 0.16f, 0.34f}, 0.02f).Painted(kGold).At(0, 0.08f, 0) +
                     Box({0.3f, 0.2f, 0.1f}, 0.02f).Painted(kGold).At(0, 0.25f, -0.1f) +
                     Quad({0.22f, 0.08f}).Painted(kMint).Glowing().At(0, 0.28f, -0.153f);
  // The body's top, at 0.94, reaches 1 cm into the slab, whose own top is at 1 m, where the till
  // stands.
  return Clad(Box({length - 0.12f, 0.94f, 0.55f}, 0).At(0, 0.47f, 0), Surface::Planks, kTeal) +
         Clad(Box({length, 0.07f, 0.72f}, 0.02f).At(0, 0.965f, 0) +
                  Box({0.1f, 0.94f, 0.6f}, 0).At(length / 2 - 0.09f, 0.47f, 0).Symmetric(),
              Surface::Planks, kPine) +
         till.Glossy().At(length / 2 - 0.32f, 1, 0);
}

Shape Armchair(Color cloth) {
  return (Box({0.62f, 0.36f, 0.7f}, 0.06f).At(0, 0.27f, -0.03f).Painted(Lerp(cloth, kCream, 0.25f)) +
          (Box({0.76f, 0.95f, 0.22f}, 0.08f).At(0, 0.56f, 0.3f) +
           Box({0.2f, 0.58f, 0.76f}, 0.07f).At(0.39f, 0.36f, 0).Symmetric())
              .Painted(cloth)) +
         Box({0.8f, 0.1f, 0.6f}, 0).Painted(kWalnut).At(0, 0.05f, 0);
}

}  // namespace quillory
