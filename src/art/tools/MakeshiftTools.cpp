/*
 * Models household things used as tools: a cup, a spoon, a ladle and a dustpan. Each is built
 * round the hand at the origin with its working end forward along z, and is returned with the
 * points and the resting stance used to hold and swing it. The cup differs in that its handle
 * stands upright, so it names its grip and its dipping swing itself. `tip` and `load` repeat
 * measures of the shape and must change with it.
 */
#include "art/Palette.h"
#include "art/kit/Solids.h"
#include "art/tools/ToolModels.h"
#include "art/tools/ToolParts.h"

namespace quillory::ToolModels {

using namespace Palette;

ToolModel TinCup() {
  const Shape wall = Lathe({{0, -0.06f}, {0.046f, -0.06f}, {0.054f, -0.052f}, {0.062f, 0.06f}}, 18).Painted(kChrome);
  // Runs from the rim down, against the order of the outer wall, so that it faces inwards. Its
  // floor is 0.01 above the outer one.
  const Shape inside = Lathe({{0.059f, 0.06f}, {0.05f, -0.05f}, {0, -0.05f}}, 18).Painted(kSteel);
  // Covers the gap between the inner radius of 0.059 and the outer one of 0.062.
  const Shape rim = Torus(0.061f, 0.0055f, 18).At(0, 0.06f, 0).Painted(kNavy);
  // The wall is 0.0559 wide at y = -0.026 and the band 0.0565. That small margin all along the
  // slope keeps the band from sinking into the wall.
  const Shape bands = Lathe({{0.0565f, -0.026f}, {0.0592f, 0.012f}}, 18).Painted(kBlue) +
                      Lathe({{0.0598f, 0.02f}, {0.0603f, 0.027f}}, 18).Painted(kBlue);
  const std::vector<Vec3> ear{{0, 0.05f, 0.05f}, {0, 0.062f, 0}, {0, -0.054f, 0}, {0, -0.046f, 0.058f}};
  const Shape handle = Tube(Filleted(ear, 0.02f), 0.007f).Scaled({1.7f, 1, 1}).Painted(kNavy);
  // The cup stands 0.108 ahead of the hand and its rim is about 0.06 wide, which puts the far edge
  // of the rim at z = 0.168.
  return {.shape = ((wall + inside + rim + bands).At(0, 0, 0.108f) + handle).Glossy(),
          .tip = {0, 0.06f, 0.168f},
          .load = {0, 0.045f, 0.108f},
          .loadScale = 0.55f,
          .rightHand = {kZero, kUp},
          .swing = Swing::Dip,
          .rest = {{0.07f, -0.095f, 0.55f}, {-6, -62, 14}}};
}

ToolModel Spoon() {
  const Shape stem = Spindle({{0, -0.11f}, {0.018f, -0.102f}, {0.022f, -0.08f}, {0.012f, 0.07f}, {0.009f, 0.15f}})
                         .Scaled({1, 0.35f, 1});
  // Stretched before it is moved, so the centre stays at 0.21. The front edge is then at 0.21 +
  // 0.046 * 1.45 = 0.277, the z of `tip`.
  const Shape bowl = Bowl(0.046f, 0.026f, kChrome, kSteel.Shaded(0.85f)).Scaled({1, 1, 1.45f}).At(0, 0, 0.21f);
  const Shape tape = Barrel(0.016f, -0.065f, 0.085f) + Ribs(0.0145f, -0.06f, 9, 0.0175f).Tinted(kChrome);
  return {.shape = stem.Painted(kChrome).Glossy(0.8f) + bowl + tape.Tinted(kRed),
          .tip = {0, 0, 0.277f},
          .load = {0, -0.004f, 0.21f},
          .loadScale = 0.48f,
          .rest = kOneHanded};
}

ToolModel Ladle() {
  const Shape grip = Spindle({{0, -0.09f}, {0.016f, -0.085f}, {0.021f, -0.06f}, {0.017f, 0.08f}}).Painted(kWalnut);
  const Shape stem = Tube(Filleted({{0, 0, 0.07f}, {0, 0, 0.14f}, {0, -0.022f, 0.18f}}, 0.02f), 0.006f);
  const Shape copper = stem.Scaled({1.8f, 1, 1}) + Barrel(0.02f, 0.07f, 0.092f) + Torus(0.014f, 0.004f).At(0, 0, -0.1f);
  // The rear edge, at 0.243 - 0.066 = 0.177, meets the end of the stem at 0.18.
  const Shape bowl = Bowl(0.066f, 0.056f, kCopper, kRust).At(0, -0.02f, 0.243f);
  return {.shape = grip + copper.Painted(kCopper).Glossy(0.8f) + bowl,
          .tip = {0, -0.02f, 0.31f},
          .load = {0, -0.035f, 0.243f},
          .loadScale = 0.6f,
          .rest = kOneHanded};
}

ToolModel Dustpan() {
  const Shape floor = BoxBetween({-0.075f, -0.036f, 0.1f}, {0.075f, -0.028f, 0.28f}, 0.003f);
  // Drawn with its length along x. The quarter turn below lays that along z, where 0.1 to 0.28
  // matches the floor.
  const Shape side = Extrusion({{0.1f, -0.036f}, {0.28f, -0.036f}, {0.2f, 0.004f}, {0.1f, 0.02f}}, 0.008f, 0.002f);
  const Shape back = BoxBetween({-0.078f, -0.036f, 0.092f}, {0.078f, 0.022f, 0.104f}, 0.005f);
  const Shape ridges = Box({0.007f, 0.006f, 0.1f}, 0.002f).At(-0.045f, -0.027f, 0.19f).Repeated(4, kRight * 0.03f);
  const Shape lip = BoxBetween({-0.08f, -0.037f, 0.265f}, {0.08f, -0.026f, 0.295f}, 0.004f);
  const Shape pan = (floor + back + side.Turned(0, -90, 0).At(0.075f, 0, 0).Symmetric()).Painted(kTeal) +
                    ridges.Painted(kMint) + lip.Painted(kYellow);
  // Widens the pan towards the front: the floor's half width of 0.075 becomes 0.071 at z = 0.1 and
  // 0.096 at 0.28. The handle is added after the warp, which would squeeze it to about three
  // quarters near z = 0.
  const auto flared = [](Vec3 p) { return Vec3(p.x * (0.75f + 1.9f * p.z), p.y, p.z); };
  const Shape handle = Barrel(kHandleRadius, -0.075f, 0.1f) + Torus(0.016f, 0.007f).At(0, 0, -0.088f);
  return {
      .shape =
          (pan.Warped(flared) + handle.Painted(kTeal) + Ribs(0.018f, 0.066f, 2, 0.012f).Painted(kYellow)).Glossy(0.4f),
      .tip = {0, -0.03f, 0.295f},
      .load = {0, -0.02f, 0.19f},
      .loadScale = 0.75f,
      .rest = {{0.15f, -0.015f, 0.7f}, {-48, -36, 18}}};
}

}  // namespace quillory::ToolModels
