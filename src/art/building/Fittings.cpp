/*
 * Builds lamps, pipework and other fixtures from simple solids; each function returns a finished,
 * painted Shape and keeps no state between calls. Round parts are modelled upright about the y
 * axis, and the caged lamp and the valve are then turned by -90 degrees about x, which points
 * their tops towards -z. Flat details lie a few millimetres in front of what they cover, so that
 * the two surfaces don't coincide.
 */
#include "art/building/Fittings.h"

#include "art/Palette.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/textures/Surfaces.h"

namespace quillory {
namespace {

using namespace Palette;

// The greatest distance between neighbouring collars on a straight.
constexpr float kCollarSpacing = 2;

Shape Collar(Vec3 at, Vec3 along, float pipeRadius) {
  return Cylinder(pipeRadius * 1.35f, pipeRadius * 1.2f, 8).Turned(FromToRotation(kUp, along)).At(at);
}

}  // namespace

Shape PendantLamp(float drop) {
  const Shape shade =
      Lathe({{0.3f, 0}, {0.27f, 0.06f}, {0.17f, 0.14f}, {0.07f, 0.17f}, {0.06f, 0.25f}, {0, 0.26f}}, 12);
  const Shape lining = Lathe({{0, 0.11f}, {0.3f, 0}}, 12).Painted(kLampLight).Glowing(0.8f);
  const Shape cage =
      Tube({{0.15f, 0.05f, 0}, {0.14f, -0.08f, 0}, {0.08f, -0.16f, 0}, {0, -0.18f, 0}}, 0.008f, 3).Around(5) +
      Torus(0.14f, 0.008f, 10, 3).At(0, -0.08f, 0);
  const Shape bulb = Sphere(0.085f, 8).Painted(Lerp(kLampLight, kWhite, 0.6f)).Glowing().At(0, -0.03f, 0);
  // The flex ends 0.2 above the rim, hidden in the shade, whose top is 0.26 above it. With a drop
  // of 1 the flex stops at y = -0.8 and the shade begins at -0.74.
  const Shape flex =
      Rod(kZero, kDown * (drop - 0.2f), 0.012f, 4) + Lathe({{0, -0.06f}, {0.07f, -0.04f}, {0.09f, 0}}, 8);
  return (shade.Painted(kTeal.Shaded(0.75f)).Glossy() + lining + cage.Painted(kCharcoal) + bulb).At(0, -drop, 0) +
         flex.Painted(kCharcoal);
}

Shape CagedLamp() {
  const Shape base = Lathe({{0.13f, 0}, {0.13f, 0.04f}, {0.1f, 0.055f}}, 12).Painted(kCharcoal);
  const Shape glass = Lathe({{0.1f, 0.05f}, {0.08f, 0.11f}, {0, 0.135f}}, 12).Painted(kLampLight).Glowing();
  const Shape cage =
      Tube({{0.115f, 0.04f, 0}, {0.09f, 0.125f, 0}, {0, 0.15f, 0}}, 0.008f, 3).Around(4).Painted(kCharcoal);
  // Stretching x makes the round lamp oval across the wall and leaves its depth alone.
  return (base + glass + cage).Turned(-90, 0, 0).Scaled({1.4f, 1, 1});
}

// The tube is swept through all the rounded points at once, while collars are set straight by
// straight. Both ends of a straight are drawn in by `bend`, the pipe's own ends included, which
// keeps collars off the curves.
Shape Pipe(const std::vector<Vec3>& points, float radius, Color paint) {
  const float bend = radius * 2.5f;
  Shape collars;
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec3 from = MoveTowards(points[i - 1], points[i], bend);
    const Vec3 to = MoveTowards(points[i], points[i - 1], bend);
    // With a radius of 0.04, points 3.2 apart leave 3 between the outer collars: 2 gaps, so 3
    // collars 1.5 apart.
    const int gaps = CeilToInt(Distance(from, to) / kCollarSpacing);
    // Short straights get no collars. The test also protects the division below: a straight that
    // passes has at least `bend` left between its collars, so `gaps` is 1 or more.
    if (Distance(points[i - 1], points[i]) < bend * 3) continue;
    collars += Collar(from, to - from, radius).Repeated(gaps + 1, (to - from) / static_cast<float>(gaps));
  }
  return (Clad(Tube(Filleted(points, bend), radius), Surface::Metal, paint) + collars.Painted(paint.Shaded(0.75f)))
      .Glossy(0.45f);
}

Shape Valve() {
  const Shape wheel = Torus(0.1f, 0.017f, 10, 4) + Rod(kZero, kRight * 0.1f, 0.011f, 4).Around(5);
  return (wheel.Painted(kRed).At(0, 0.14f, 0) + Cone(0.04f, 0.018f, 0.16f, 6).Painted(kGold).At(0, 0.08f, 0))
      .Glossy()
      .Turned(-90, 0, 0);
}

Shape Vent(Vec2 size) {
  constexpr float kPitch = 0.065f;
  // Rounding down and then sharing out the height spaces the slats evenly: a height of 0.4 gives 6
  // slats, 0.067 apart. The height must be at least kPitch, or the count is 0.
  const int slats = FloorToInt(size.y / kPitch);
  const Shape slat = Box({size.x, 0.04f, 0.008f}, 0).Turned(35, 0, 0).At(0, (kPitch - size.y) / 2, -0.02f);
  return Clad(Frame(size, 0.045f, 0.04f).At(0, 0, -0.02f) + slat.Repeated(slats, kUp * size.y / float(slats)),
              Surface::Metal, kSteel) +
         Quad(size).Painted(kInk).At(0, 0, -0.004f);
}

Shape Radiator(int ribs) {
  constexpr float kPitch = 0.11f;
  // Half the distance between the outer ribs, which centres the row: 5 ribs stand from x = -0.22
  // to 0.22.
  const float half = kPitch * static_cast<float>(ribs - 1) / 2;
  const Shape rib = Lathe({{0, 0.21f}, {0.04f, 0.23f}, {0.04f, 0.8f}, {0.026f, 0.83f}, {0, 0.835f}}, 6)
                        .Scaled({1.1f, 1, 1.8f})
                        .At(-half, 0, -0.12f);
  const Shape header = Rod({-half - 0.12f, 0.3f, -0.12f}, {half + 0.12f, 0.3f, -0.12f}, 0.028f) +
                       Rod({-half, 0.74f, -0.12f}, {half, 0.74f, -0.12f}, 0.028f);
  // The feeds stand where the lower header ends, 0.12 beyond the outer ribs, and rise from the
  // floor to just above it.
  const Shape feed = Cylinder(0.032f, 0.35f, 6).At(half + 0.12f, 0.175f, -0.12f).Symmetric();
  return Clad(rib.Repeated(ribs, kRight * kPitch), Surface::Metal, kPorcelain).Glossy(0.4f) +
         (header + feed).Painted(kCopper).Glossy();
}

Shape FuseBox() {
  const Shape bolt = Cutout(
      {{0.012f, 0.04f}, {-0.022f, -0.005f}, {-0.002f, -0.005f}, {-0.012f, -0.04f}, {0.022f, 0.008f}, {0.002f, 0.008f}});
  return Clad(Box({0.3f, 0.38f, 0.11f}, 0.018f).At(0, 0, -0.055f), Surface::Metal, kSteel) +
         Cutout({{-0.09f, -0.03f}, {0.09f, -0.03f}, {0, 0.125f}}).Painted(kYellow).At(0, 0, -0.112f) +
         bolt.Painted(kInk).At(0, 0.025f, -0.114f) + Rivet(0.02f).Painted(kGreen).Glowing().At(-0.05f, -0.11f, -0.11f) +
         Rivet(0.02f).Painted(kRed).At(0.05f, -0.11f, -0.11f);
}

Shape FloorDrain() {
  const Shape slots = Quad({0.018f, 0.13f}).At(-0.06f, 0, 0).Repeated(4, {0.04f, 0, 0});
  // The turn lays the upright slots flat, 2 mm above the plate's top at 0.012.
  return Lathe({{0.14f, 0}, {0.125f, 0.012f}, {0, 0.012f}}, 10).Painted(kSteel).Glossy() +
         slots.Painted(kInk).Turned(90, 0, 0).At(0, 0.014f, 0);
}

}  // namespace quillory
