/*
 * Models stock and shelving from simple solids. Parts are shaped about their own middle, where
 * turning, scaling and repeating are simple, and then lifted to stand on the floor. The varied
 * pieces take their sizes and colours from an index and a seed.
 */
#include "art/furniture/Stores.h"

#include "art/Palette.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/textures/Patterns.h"
#include "art/textures/Surfaces.h"

namespace quillory {
namespace {

using namespace Palette;

// The tape is 0.004 larger than the card in height and depth, so it stands 2 mm proud. The final
// lift puts the origin under the carton, ready to be set on a shelf.
Shape Carton(Vec3 size, Color card) {
  return (Box(size, 0).Painted(card) + Box({0.07f, size.y + 0.004f, size.z + 0.004f}, 0).Painted(kCream) +
          Quad({0.12f, 0.08f}).Painted(kPorcelain).At(size.x * 0.28f, -size.y * 0.2f, -size.z / 2 - 0.003f))
      .At(0, size.y / 2, 0);
}

}  // namespace

Shape WoodenCrate(float side, Color wood) {
  // Battens for one face of a crate of side 1. They are copied round the upright axis and scaled
  // before the crate is lifted, while that axis and the crate's middle are still at the origin.
  const Shape battens = Box({0.13f, 1, 0.13f}, 0).At(0.44f, 0, -0.44f) +
                        Box({0.76f, 0.12f, 0.06f}, 0).At(0, -0.44f, -0.47f).Repeated(2, kUp * 0.88f) +
                        Box({1.1f, 0.11f, 0.03f}, 0).Turned(0, 0, 45).At(0, 0, -0.475f);
  return (Clad(Box(Vec3(side * 0.93f), 0), Surface::Planks, wood) +
          Clad(battens.Around(4).Scaled(side), Surface::Planks, wood.Shaded(0.78f)))
      .At(0, side / 2, 0);
}

Shape OilDrum(Color paint) {
  return (Clad(Cylinder(0.3f, 0.9f, 10).At(0, 0.45f, 0), Surface::Metal, paint) +
          Rod(kUp * 0.27f, kUp * 0.32f, 0.312f, 10).Painted(paint.Shaded(0.65f)).Repeated(2, kUp * 0.31f))
      .Glossy(0.4f);
}

Shape StorageRack(int seed) {
  constexpr float kPitch = 0.8f;
  constexpr Color kCards[] = {kPine, kSand, kOak, kPine, kTeal, kSand, kRed};
  Shape rack =
      Box({0.07f, 2.7f, 0.07f}, 0).Painted(kBlue).At(1.16f, 1.35f, -0.05f).Repeated(2, kForward * -0.6f).Symmetric() +
      Box({2.3f, 0.09f, 0.64f}, 0).Painted(kOrange).At(0, 0.2f, -0.35f).Repeated(3, kUp * kPitch);
  for (int i = 0; i < 9; ++i) {
    const Vec3 size(0.42f + 0.24f * Scatter(i, seed), 0.3f + 0.32f * Scatter(i + 9, seed), 0.48f);
    const int shelf = i / 3;
    // Steps of 3 through seven entries reach them all before repeating. The seed must not be
    // negative, or the index could be too.
    rack += Carton(size, kCards[(i * 3 + seed) % 7])
                .Turned(0, Scatter(i + 20, seed) * 16 - 8, 0)
                .At(float(i % 3 - 1) * 0.74f, 0.245f + float(shelf) * kPitch, -0.36f);
  }
  return rack;
}

Shape Plinth(Vec2 size, Color paint) {
  // The body stops at 0.12 and the 0.04 board fills the rest, so the top is at kPlinthHeight.
  return Box({size.x, kPlinthHeight - 0.04f, size.y}, 0).Painted(paint).At(0, kPlinthHeight / 2 - 0.02f, 0) +
         Clad(Box({size.x + 0.06f, 0.04f, size.y + 0.06f}, 0).At(0, kPlinthHeight - 0.02f, 0), Surface::Planks, kPine);
}

Shape Jars(int count, int seed) {
  constexpr Color kFillings[] = {kRed, kYellow, kGreen, kOrange, kSky, kPink, kPurple};
  Shape jars;
  for (int i = 0; i < count; ++i) {
    const float height = 0.14f + 0.13f * Scatter(i, seed);
    // The first jar stands at x = 0, and a count of 0 gives an empty shape.
    jars += (Rod(kZero, kUp * height, 0.065f).Painted(kFillings[(i * 2 + seed) % 7]) +
             Lathe({{0.065f, height}, {0.045f, height + 0.04f}, {0, height + 0.04f}}, 6).Painted(kCream))
                .At(0.17f * float(i), 0, 0);
  }
  return jars.Glossy();
}

}  // namespace quillory
