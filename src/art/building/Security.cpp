/*
 * Builds the guards' equipment: camera, loudspeaker, beacon, monitor, countdown casing and
 * shutter. Bodies are boxes or turned profiles, and lenses, screens and lights sit 2 to 6 mm in
 * front of them, towards -z. The board and the shutter also take their lettering and stripes from
 * the sign functions. Nothing here moves or updates; a new angle or colour needs a new Shape.
 */
#include "art/building/Security.h"

#include "art/Palette.h"
#include "art/building/Signs.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/textures/Surfaces.h"

namespace quillory {

using namespace Palette;

Shape SecurityCamera(float yaw) {
  const Shape body = Box({0.17f, 0.16f, 0.4f}, 0.02f).Painted(kPorcelain) +
                     Box({0.2f, 0.025f, 0.46f}, 0).Painted(kSteel).At(0, 0.09f, -0.04f) +
                     Disc(0.06f, 8).Painted(kInk).At(0, 0, -0.203f) +
                     Rivet(0.018f).Painted(kRed).Glowing().At(0.055f, -0.05f, -0.203f);
  // The body is turned about its own middle before it is moved out from the wall, so tilt and yaw
  // leave the bracket in place. The -24 tips the lens, which faces -z, downwards.
  return body.Turned(-24, yaw, 0).At(0, 0.1f, -0.32f) +
         (Rod({0, -0.1f, 0}, {0, 0.05f, -0.3f}, 0.025f, 4) + Box({0.12f, 0.18f, 0.03f}, 0).At(0, -0.1f, -0.015f))
             .Painted(kIron);
}

Shape Loudspeaker() {
  const Shape horn = Lathe({{0.07f, 0}, {0.07f, 0.16f}, {0.22f, 0.4f}}, 8).Painted(kChrome) +
                     Lathe({{0.22f, 0.4f}, {0, 0.2f}}, 8).Painted(kIron);
  // A turn of -90 would point the mouth straight out; the further 18 degrees tip it down. The
  // shift of 0.02 sinks the tilted back into the wall, which would otherwise show a gap at one
  // edge.
  return horn.Turned(-108, 0, 0).At(0, 0, 0.02f);
}

Shape AlarmBeacon() {
  return Box({0.22f, 0.06f, 0.24f}, 0).Painted(kCharcoal).At(0, -0.03f, -0.12f) +
         Lathe({{0.09f, 0}, {0.08f, 0.14f}, {0, 0.19f}}, 8).Painted(kRed).Glowing(0.7f).At(0, 0, -0.13f);
}

Shape SecurityMonitor(Color picture) {
  // Five bars from x = -0.12 to 0.12, in a darker shade of the picture so that they suit whatever
  // colour is passed.
  const Shape bars = Quad({0.014f, 0.24f}).At(-0.12f, 0, -0.003f).Repeated(5, kRight * 0.06f);
  const Shape screen = Quad({0.38f, 0.28f}).Painted(picture) + bars.Painted(picture.Shaded(0.45f));
  return Box({0.48f, 0.4f, 0.34f}, 0.03f).Painted(kCharcoal).At(0, 0.2f, 0) + screen.Glowing().At(0, 0.21f, -0.173f);
}

Shape CountdownBoard(Vec2 screen) {
  constexpr float kRim = 0.05f;
  constexpr float kDepth = 0.08f;
  // The rim goes round the screen and 0.12 is added above for the heading. A screen of 1.2 by 0.5
  // gets a casing of 1.3 by 0.72, with the screen's middle at 0.3 and the heading's at 0.655.
  const Vec2 casing = screen + Vec2(2 * kRim, 2 * kRim + 0.12f);
  const float middle = kRim + screen.y / 2;
  return Box(Vec3(casing, kDepth), 0.015f).Painted(kCharcoal).At(0, casing.y / 2, -kDepth / 2) +
         Quad(screen).Painted(kInk.Shaded(0.6f)).Glowing(0.15f).At(0, middle, -kDepth - 0.002f) +
         Sign("GUARD", {casing.x * 0.55f, 0.1f}, kRed, kPorcelain).At(0, casing.y - 0.065f, -kDepth) +
         Rivet(0.02f).Painted(kRed).Glowing().At(casing.x / 2 - 0.05f, casing.y - 0.065f, -kDepth - 0.002f) +
         Rivet(0.02f).Painted(kSteel).At(casing.x / 2 - 0.035f, 0.03f, -kDepth - 0.002f).Symmetric();
}

Shape RollerShutter(Vec2 size) {
  constexpr float kSlat = 0.18f;
  // The radius of 0.108 is more than half the pitch of 0.18, so neighbouring slats overlap and no
  // light shows between them. Flattened, they reach 0.038 forward, which is why the stripes are at
  // -0.045.
  const Shape slat = Rod({-size.x / 2, kSlat / 2, 0}, {size.x / 2, kSlat / 2, 0}, kSlat * 0.6f).Scaled({1, 1, 0.35f});
  // Rounding up covers the full height: 2.5 m takes 14 slats, which reach slightly above it.
  return slat.Repeated(CeilToInt(size.y / kSlat), kUp * kSlat).Painted(kSteel).Glossy(0.4f) +
         HazardStripes({size.x, kSlat}).At(0, kSlat / 2, -0.045f);
}

}  // namespace quillory
