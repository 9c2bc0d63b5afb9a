/*
 * Models the player's right hand in two poses, and the forearm behind it. Fist and CuppedHand work
 * alike: a rounded box and two pads form the palm, then one list of joints is scaled and shifted
 * for each of the four fingers, and the thumb gets joints of its own. Digit turns such a list into
 * flesh and a nail. The forearm ends at its own origin, so whoever joins it to a hand uses that
 * hand's wrist constant.
 */
#include "art/tools/Hands.h"

#include "art/Palette.h"
#include "art/kit/Solids.h"
#include "art/textures/Surfaces.h"
#include "art/tools/ToolParts.h"

namespace quillory {
namespace {

using namespace Palette;

constexpr Color kSkin = Color::Hex(0xdc9470);
constexpr Color kCrease = Color::Hex(0xa8563f);
constexpr Color kNail = Color::Hex(0xf3c4b4);
constexpr Color kSleeve = Lerp(kOrange, kRed, 0.2f);
constexpr float kFingerSizes[] = {1, 1.04f, 0.98f, 0.86f};  ///< From the forefinger on.
constexpr float kFingerRadius = 0.0125f;
constexpr float kThumbRadius = 0.0145f;

/// A finger or thumb through its joints, with its nail towards `back`.
Shape Digit(const std::vector<Vec3>& joints, float radius, Vec3 back) {
  // Needs at least three joints with a bend at the second. In a straight digit the cross product
  // below would be zero and give no sideways direction.
  const Vec3 end = joints.back();
  const Shape flesh = Tube(Filleted(joints, 0.012f), radius, 10) + Sphere(radius, 10).At(end) +
                      Sphere(radius * 1.16f, 10).At(joints.front());
  // Made for a digit along z with its back towards y, and turned into place below. Its top is at
  // 0.72 + 0.36 = 1.08 radii, so it stands just proud of the flesh.
  const Shape nail = Sphere(radius, 8).Scaled({0.66f, 0.36f, 0.8f}).At(0, radius * 0.72f, -radius * 0.15f);
  // Nothing in the hands casts a shadow, so the gaps between the fingers are painted on.
  const Vec3 sideways = Normalized(Cross(joints[1] - joints[0], end - joints[1]));
  // Colours the flanks by how far the normal points sideways. The ramp runs to 1.2 while a unit
  // normal gives at most 1, so the darkest flank stops short of kCrease.
  const auto crease = [&](Vertex& vertex) {
    vertex.color = Rgba8::From(Lerp(kSkin, kCrease, SmoothStep(0.3f, 1.2f, std::abs(Dot(vertex.normal, sideways)))));
  };
  // The nail is added after the edit, or the crease would paint over it.
  return flesh.Edited(crease) +
         nail.Turned(LookRotation(end - joints[joints.size() - 2], back)).At(end).Painted(kNail).Glossy(0.4f);
}

// Scaled before it is moved, so `radii` are true measures and `place` is left as given.
Shape Pad(Vec3 radii, Vec3 place) { return Sphere(1, 12).Scaled(radii).At(place).Painted(kSkin); }

}  // namespace

Shape Fist() {
  Shape hand = RoundedBox({0.04f, 0.096f, 0.084f}, 0.02f, 2).Turned(0, 14, 0).At(0.031f, 0, -0.021f).Painted(kSkin) +
               Pad({0.027f, 0.03f, 0.032f}, {0.012f, -0.02f, -0.043f}) +
               Pad({0.027f, 0.03f, 0.033f}, {0.008f, 0.018f, -0.042f});
  // The path of one finger round the handle, in the plane across it. Scaling about the handle's
  // axis makes a longer finger wrap wider.
  const Vec3 curl[] = {
      {0.037f, 0, 0.014f}, {0.018f, 0, 0.038f}, {-0.018f, 0, 0.034f}, {-0.033f, 0, 0.01f}, {-0.028f, 0, -0.01f}};
  // The fingers stack downwards from the thumb's side, at 0.035, 0.011, -0.013 and -0.037.
  float y = 0.035f;
  for (const float size : kFingerSizes) {
    std::vector<Vec3> joints;
    for (const Vec3& joint : curl) joints.push_back(joint * size + kUp * y);
    hand += Digit(joints, kFingerRadius * size, -kRight);
    y -= 0.024f;
  }
  return hand + Digit({{0.004f, 0.028f, -0.044f},
                       {-0.02f, 0.048f, -0.028f},
                       {-0.031f, 0.056f, -0.004f},
                       {-0.027f, 0.055f, 0.018f}},
                      kThumbRadius, {-1, 0.7f, 0});
}

Shape CuppedHand() {
  Shape hand = RoundedBox({0.094f, 0.032f, 0.1f}, 0.016f, 2).At(0, -0.012f, -0.004f).Painted(kSkin) +
               Pad({0.027f, 0.022f, 0.036f}, {0.023f, -0.002f, -0.028f}) +
               Pad({0.021f, 0.019f, 0.04f}, {-0.026f, -0.005f, -0.022f});
  // The joints climb to 0.042 at the fingertip, which forms the hollow. There the last bone points
  // mostly up, so the nail faces forward.
  const Vec3 curl[] = {{0, -0.008f, 0.04f}, {-0.002f, 0, 0.08f}, {-0.006f, 0.02f, 0.104f}, {-0.01f, 0.042f, 0.114f}};
  float x = 0.035f;
  for (const float size : kFingerSizes) {
    std::vector<Vec3> joints;
    for (const Vec3& joint : curl) joints.push_back(joint * size + kRight * x);
    hand += Digit(joints, kFingerRadius * size, kForward);
    x -= 0.0235f;
  }
  return hand + Digit({{0.032f, 0, -0.028f}, {0.06f, 0.012f, 0}, {0.064f, 0.022f, 0.04f}}, kThumbRadius, {1, 0.6f, 0});
}

Shape Forearm() {
  // The ball at the origin rounds off the wrist, so the joint stays closed when a hand turns about
  // it.
  const Shape skin = Sphere(0.031f, 14) + Spindle({{0.039f, -0.1f}, {0.032f, -0.035f}, {0.0305f, 0}}, 14);
  // The cuff overlaps the sleeve's end at -0.12, and its last point dips below the skin, so no gap
  // shows at either side.
  const Shape cuff = Spindle(
      {{0.046f, -0.125f}, {0.054f, -0.118f}, {0.055f, -0.1f}, {0.052f, -0.078f}, {0.046f, -0.07f}, {0.03f, -0.074f}},
      14);
  const Shape sleeve = Spindle({{0, -0.8f},
                                {0.066f, -0.8f},
                                {0.064f, -0.3f},
                                {0.057f, -0.24f},
                                {0.06f, -0.21f},
                                {0.052f, -0.18f},
                                {0.055f, -0.155f},
                                {0.047f, -0.12f}},
                               14);
  return skin.Painted(kSkin) + cuff.Painted(kSleeve.Shaded(0.85f)) + Ribs(0.053f, -0.106f, 2, 0.015f).Painted(kCream) +
         Clad(sleeve, Surface::Cloth, kSleeve);
}

}  // namespace quillory
