/*
 * Builds the chest as two separate shapes, so that the lid can turn about the hinge while the body
 * stays put. Both take their measures from kTreasureBoxSize and kTreasureBoxHinge through the
 * three constants below, and share the plank colours and the gold bands. The body carries the
 * hoard, whose key is the one WarehouseKey also gives on its own.
 */
#include "art/loot/TreasureBox.h"

#include "art/Palette.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/loot/Parts.h"

namespace quillory {
namespace {

using namespace Palette;

constexpr float kEnd = kTreasureBoxSize.x / 2;
constexpr float kSide = kTreasureBoxSize.z / 2;
constexpr float kRim = kTreasureBoxHinge.y;

// Also handed to Vault as a callback, so that the lid's staves alternate like the body's planks.
Color PlankColor(int index) { return Lerp(kOak, kRust, index % 2 == 0 ? 0.3f : 0.8f); }

/// A gold band round the box, lying flat.
Shape Band(float height) {
  // Takes a border of 0.045 off each edge, so 0.72 by 0.46 becomes 0.63 by 0.37. A height of
  // 0.0225, half the band's thickness, rests it on y = 0.
  return Frame(Vec2(kEnd, kSide) * 2.f - 0.09f, 0.045f, 0.045f).Turned(90, 0, 0).At(0, height, 0);
}

Shape Hoard() {
  // Four sides make a pyramid whose corners lie 1.4 out. Turned by 45 degrees its sides run along
  // the axes about 1 from the middle, so the scaling that follows fits it to the box; scaling
  // first would skew it.
  Shape hoard = Lathe({{1.4f, -0.06f}, {0.8f, 0}, {0, 0.05f}}, 4)
                    .Turned(0, 45, 0)
                    .Scaled({kEnd - 0.03f, 1, kSide - 0.03f})
                    .Painted(kGold.Shaded(0.85f));
  for (int i = 0; i < 26; ++i) {
    const float n = static_cast<float>(i);
    // The square root gives each coin the same share of the area, so they don't crowd the middle.
    // Coins further out also lie lower, from about 0.047 down to -0.004.
    const float out = std::sqrt((n + 0.5f) / 26);
    const Vec3 place(0.27f * out * std::cos(n * 2.4f), 0.055f - 0.06f * out, 0.14f * out * std::sin(n * 2.4f));
    hoard += Cylinder(0.036f, 0.012f, 8).Painted(i % 3 == 0 ? kGold : kYellow).Turned(20, n * 77, 0).At(place);
  }
  hoard += Jewel(0.045f, kRed).Turned(50, 0, 0).At(0.23f, 0.03f, -0.1f) +
           Jewel(0.04f, kGreen).Turned(50, 0, 0).At(-0.1f, 0.04f, -0.13f);
  // Everything so far was placed with y = 0 at the rim, and only here is it lifted there.
  return Gleaming(hoard + WarehouseKey().Turned(40, 0, 0).At(0.02f, 0.115f, 0)).Glowing(0.4f).At(0, kRim, 0);
}

/// The lid's barrel from `from` to `to` along x.
Shape Vault(float radius, float from, float to, Color (*colorOf)(int)) {
  constexpr int kStaves = 6;
  // The arc goes from 0 to 180 degrees in steps of 30, so with six staves a corner lies exactly at
  // the top.
  const auto onArc = [&](int i) { return Vec2(std::cos(kPi * i / kStaves), std::sin(kPi * i / kStaves)) * radius; };
  Shape vault;
  for (int i = 0; i < kStaves; ++i) vault += Extrusion({{0, 0}, onArc(i), onArc(i + 1)}, to - from).Painted(colorOf(i));
  // The extrusion runs along z about its middle, hence the turn onto x and the move to halfway
  // between the ends.
  return vault.Faceted().Turned(0, 90, 0).At((from + to) / 2, 0, 0);
}

}  // namespace

Shape WarehouseKey() {
  const Shape key = Hoop(0.045f, 0.016f).At(-0.11f, 0, 0) + Tube({{-0.07f, 0, 0}, {0.17f, 0, 0}}, 0.015f, 6) +
                    Box({0.025f, 0.055f, 0.02f}, 0).At(0.1f, -0.03f, 0).Repeated(2, kRight * 0.048f);
  const Shape tag = Box({0.09f, 0.055f, 0.01f}, 0.004f).Painted(kRed).Turned(0, 0, 25).At(-0.19f, -0.035f, -0.01f);
  return key.Painted(kSky) + tag;
}

Shape TreasureBoxBody() {
  Shape wood;
  for (int i = 0; i < 3; ++i) {
    // Planks are 0.092 high but 0.09 apart, so they overlap by 0.002 and leave no gap.
    wood +=
        Box({2 * kEnd - 0.03f, 0.092f, 2 * kSide - 0.03f}, 0.008f).Painted(PlankColor(i)).At(0, 0.056f + 0.09f * i, 0);
  }
  const Shape post = Box({0.07f, kRim - 0.02f, 0.07f}).At(kEnd - 0.038f, kRim / 2, 0.038f - kSide);
  const Shape handle = Hoop(0.05f, 0.012f, 8).Turned(0, 90, 0).At(kEnd, 0.16f, 0);
  const Shape plate =
      Extrusion(BothHalves({{0.075f, 0.3f}, {0.075f, 0.19f}, {0.02f, 0.13f}}), 0.03f, 0.008f).At(0, 0, -kSide);
  // One post is repeated to the back and then mirrored, which gives all four corners.
  const Shape gold = Band(0.0225f) + Band(kRim - 0.0225f) +
                     (post.Repeated(2, kForward * (2 * kSide - 0.076f)) + handle).Symmetric() + plate;
  // The plate's front is 0.015 before the box's side, so 0.017 keeps the keyhole just clear of it.
  const Shape keyhole =
      (Disc(0.02f, 8) + Stroke({0, 0}, {0, -0.055f}, 0.018f)).Painted(kInk).At(0, 0.235f, -kSide - 0.017f);
  const Shape studs = Rivet().At(kEnd - 0.038f, 0.09f, 0.003f - kSide).Repeated(3, kUp * 0.07f).Symmetric();
  return wood + Gleaming(gold.Painted(kGold) + studs.Painted(kCream)) + keyhole + Hoard();
}

Shape TreasureBoxLid() {
  const auto gilt = [](int) { return kGold; };
  // The straps' radius is 0.226, raised by 0.004, so they top out at 0.23. On a hinge at 0.32 that
  // makes the 0.55 of kTreasureBoxSize.
  const Shape straps = Vault(kSide - 0.004f, kEnd - 0.12f, kEnd - 0.05f, gilt).At(0, 0.004f, 0).Symmetric();
  const Shape lining =
      Box({2 * kEnd - 0.08f, 0.004f, 2 * kSide - 0.08f}, 0).Painted(kRed.Shaded(0.7f)).At(0, 0.002f, 0);
  const Shape hasp = Box({0.08f, 0.09f, 0.03f}).At(0, 0.025f, -kSide);
  const Shape lid = Vault(kSide - 0.02f, 0.015f - kEnd, kEnd - 0.015f, PlankColor).At(0, 0.006f, 0) + lining +
                    Gleaming(straps + (Band(0.0225f) + hasp).Painted(kGold)) +
                    Jewel(0.026f, kRed).At(0, 0.025f, -kSide - 0.015f);
  // Brings the back edge, so far at z = kSide, onto the x axis for the lid to turn about.
  return lid.At(0, 0, -kSide);
}

}  // namespace quillory
