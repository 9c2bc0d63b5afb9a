/*
 * Builds trays, pans, pots and the food in them, mostly from turned profiles with few sides. Dish
 * gives trays and pans their shape, and Heap supplies lumps of food. Tray is reused by TrayStack
 * and Meal, so a change to its height or floor affects how trays nest and where food rests.
 * Variation comes from Scatter, seeded by index, and not from stored state.
 */
#include "art/canteen/Crockery.h"

#include "art/Palette.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/textures/Patterns.h"

namespace quillory {
namespace {

using namespace Palette;

Shape Heap(float radius, float height) { return Lathe({{radius, 0}, {radius * 0.7f, height * 0.7f}, {0, height}}, 6); }

/// A rectangular dish with sloping sides.
Shape Dish(Vec3 size) {
  // Four sides with a radius of 0.707 make a square with sides of 1, and the 45 degree turn lines
  // it up with the axes. `size` is therefore the outer size at the rim; the inner floor is at 0.3
  // of the height.
  const Shape square = Lathe({{0.62f, 0}, {0.707f, 1}, {0.65f, 1}, {0.6f, 0.3f}, {0, 0.3f}}, 4).Turned(0, 45, 0);
  return square.Scaled(size).Faceted();
}

Shape SqueezeBottle(Color sauce) {
  return Lathe({{0.036f, 0}, {0.036f, 0.14f}, {0.012f, 0.165f}, {0, 0.23f}}, 6).Painted(sauce).Glossy();
}

}  // namespace

Shape Tray(Color color) { return Dish({0.44f, 0.03f, 0.3f}).Painted(color).Glossy(0.4f); }

Shape TrayStack(int count) {
  Shape stack;
  for (int i = 0; i < count; ++i) {
    // A step of 0.028 is less than a tray's height of 0.03, so each tray sinks 2 mm into the one
    // below.
    stack += Tray(i % 2 == 0 ? kBlue : kSky).Turned(0, 14 * Scatter(i) - 7, 0).At(kUp * 0.028f * float(i));
  }
  return stack;
}

Shape Meal(Color tray) {
  const Shape food =
      Heap(0.075f, 0.06f).Painted(Lerp(kCream, kYellow, 0.4f)).At(-0.1f, 0, 0.04f) +
      Heap(0.055f, 0.04f).Painted(kGreen).At(0.03f, 0, 0.05f) +
      Tube({{-0.12f, 0.02f, -0.06f}, {-0.03f, 0.02f, -0.085f}, {0.06f, 0.02f, -0.06f}}, 0.022f, 5).Painted(kRust) +
      Box({0.06f, 0.1f, 0.06f}, 0).Painted(kPorcelain).At(0.14f, 0.05f, 0.06f) +
      Box({0.062f, 0.035f, 0.062f}, 0).Painted(kBlue).At(0.14f, 0.055f, 0.06f);
  // The tray's floor is at 0.3 of 0.03, or 0.009, so a lift of 0.01 keeps the food just above it.
  return Tray(tray) + food.At(0, 0.01f, 0);
}

Shape StockPot(float radius, Color soup) {
  const float height = radius * 1.5f;
  // The profile climbs the outside, crosses the lip and stops a little way down the inside, at
  // 0.85 of the height. The soup at 0.86 hides that end, and its slightly larger radius closes the
  // seam, so the soup can't be lowered without extending the profile.
  const Shape pot = Lathe({{radius, 0},
                           {radius, height},
                           {radius * 1.1f, height},
                           {radius * 0.92f, height + 0.015f},
                           {radius * 0.92f, height * 0.85f}});
  const Shape handle = Box({0.07f, 0.025f, radius * 0.7f}, 0).At(radius + 0.03f, height * 0.8f, 0).Symmetric();
  const Shape ladle = Rod({0, height * 0.7f, 0}, {radius * 0.8f, height * 1.6f, radius * 0.5f}, 0.013f, 4);
  return (pot.Painted(kChrome) + (handle + ladle).Painted(kCharcoal)).Glossy() +
         Disc(radius * 0.93f, 12).Turned(90, 0, 0).Painted(soup).At(0, height * 0.86f, 0);
}

Shape FoodPan(Color food, int seed) {
  Shape pan = Dish({0.56f, 0.07f, 0.44f}).Painted(kChrome).Glossy();
  for (int i = 0; i < 6; ++i) {
    // One value sets height, shade and turn together, which makes taller lumps lighter. Heaps have
    // six sides, so turns beyond 60 degrees would add no new look.
    const float size = Scatter(i, seed);
    pan += Heap(0.115f, 0.09f + 0.06f * size)
               .Painted(food.Shaded(0.85f + 0.2f * size))
               .Turned(0, 60 * size, 0)
               .At(Vec3(i % 3 - 1, 0.2f, i < 3 ? -0.55f : 0.55f) * 0.145f);
  }
  return pan;
}

Shape Condiments() {
  // The napkins start inside their holder and stand 0.045 out of it.
  return SqueezeBottle(kRed).At(-0.12f, 0, 0.02f) + SqueezeBottle(kYellow).At(-0.04f, 0, -0.03f) +
         Box({0.13f, 0.11f, 0.08f}, 0).Painted(kSteel).Glossy().At(0.1f, 0.055f, 0) +
         Box({0.1f, 0.06f, 0.03f}, 0).Painted(kWhite).At(0.1f, 0.125f, 0);
}

Shape FruitBowl() {
  const Shape fruit = Sphere(0.058f, 6);
  return Lathe({{0.09f, 0}, {0.2f, 0.1f}, {0, 0.06f}}, 10).Painted(kPorcelain) +
         (fruit.Painted(kRed).At(0.095f, 0.12f, 0).Around(5) + fruit.Painted(kGreen).At(0, 0.19f, 0)).Glossy();
}

Shape Tin(Color label) {
  // The label is 3 mm wider in radius and has the same 7 sides. With another number of sides, the
  // tin's corners could poke through its flat faces.
  return Lathe({{0.08f, 0}, {0.08f, 0.21f}, {0, 0.21f}}, 7).Painted(kChrome) +
         Rod(kUp * 0.03f, kUp * 0.18f, 0.083f, 7).Painted(label);
}

}  // namespace quillory
