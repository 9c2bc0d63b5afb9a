/*
 * Builds each article for sale by painting simple solids and adding them up, then pairs the sum
 * with the two places where the fists close. Shapes are laid out round the origin, so most wares
 * go through HeldBySides, which mirrors one grip across x = 0. HeldTool instead takes the grips
 * from the tool's own model and has to put them through the same turn and scale as the shape.
 * Sizes are in metres.
 */
#include "art/inmates/Wares.h"

#include <algorithm>

#include "art/Palette.h"
#include "art/canteen/Crockery.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/textures/Lettering.h"

namespace quillory {
namespace {

using namespace Palette;

/// Grips level with `height`, either side of the middle.
Ware HeldBySides(Shape shape, float halfWidth, float height) {
  return {std::move(shape), {halfWidth, height, 0}, {-halfWidth, height, 0}};
}

/// Flat on a front that faces +z.
Shape Label(const std::string& text, Vec2 size, Color ink) {
  // Flat pieces face -z as they are made, so a half turn about y brings the text round to the
  // front of a ware.
  return Lettering(text, size).Painted(ink).Turned(0, 180, 0);
}

Shape Star(float radius) {
  std::vector<Vec2> points;
  for (int i = 0; i < 10; ++i) {
    const float angle = Radians(90 + 36 * static_cast<float>(i));
    const float r = i % 2 == 0 ? radius : radius * 0.45f;
    points.emplace_back(r * std::cos(angle), r * std::sin(angle));
  }
  return Cutout(points).Turned(0, 180, 0);
}

// The sole stands on y = 0 and the toe points to +z; RunningShoes relies on both when it turns and
// places the pair.
Shape Sneaker(Color upper, Color trim) {
  const Shape sole = RoundedBox({0.1f, 0.035f, 0.28f}, 0.015f).At(0, 0.0175f, 0).Painted(kPorcelain);
  const Shape body = RoundedBox({0.09f, 0.07f, 0.2f}, 0.03f).At(0, 0.065f, -0.03f) +
                     RoundedBox({0.088f, 0.05f, 0.11f}, 0.024f).At(0, 0.05f, 0.08f);
  const Shape collar = Cylinder(0.04f, 0.02f, 8).At(0, 0.1f, -0.07f);
  const Shape swoosh = Stroke({-0.07f, 0.04f}, {0.06f, 0.075f}, 0.016f).Turned(0, 90, 0).At(0.047f, 0, 0);
  const Shape laces = Box({0.06f, 0.008f, 0.012f}, 0).Repeated(3, {0, 0.008f, 0.03f}).At(0, 0.09f, -0.01f);
  return sole + (body + collar).Painted(upper) + swoosh.Symmetric().Painted(trim) + laces.Painted(kPorcelain);
}

}  // namespace

Ware ProteinTub(Color tub, Color lid, int scoops) {
  // One scoop gives 1.0 and three give 1.3, so the largest tub is 0.286 high and 0.117 in radius.
  const float size = 0.85f + 0.15f * static_cast<float>(scoops);
  const float radius = 0.09f * size;
  const float height = 0.22f * size;
  const Shape body = Lathe({{0, 0}, {radius * 0.96f, 0}, {radius, 0.02f}, {radius, height}, {0, height}}, 14);
  const Shape cap = Cylinder(radius * 1.04f, 0.04f, 14, 0.01f).At(0, height + 0.015f, 0);
  const Shape band = Cylinder(radius * 1.01f, height * 0.45f, 14).At(0, height * 0.48f, 0);
  // Each layer sits a little further out than the one below: band at 1.01 of the radius, print at
  // 1.02. At equal radii the surfaces would coincide and flicker.
  Shape front = Label("PROTEIN", {radius * 1.5f, 0.03f * size}, kPorcelain).At(0, height * 0.55f, radius * 1.02f);
  for (int i = 0; i < scoops; ++i) {
    const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(scoops - 1)) * 0.03f;
    front += Star(0.012f).Painted(kYellow).At(x, height * 0.36f, radius * 1.02f);
  }
  const Shape shape = body.Painted(tub).Glossy(0.5f) + cap.Painted(lid) + band.Painted(kInk) + front;
  // The tub was built upwards from y = 0, so it is lowered by half its height to bring its middle
  // level with the grips.
  return HeldBySides(shape.At(0, -height / 2, 0), radius + 0.035f, 0);
}

Ware Backpack(Color body, Color trim, float size) {
  const Vec3 bag = Vec3(0.3f, 0.36f, 0.16f) * size;
  const Shape main = RoundedBox(bag, 0.06f * size, 2);
  const Shape pocket = RoundedBox({bag.x * 0.7f, bag.y * 0.4f, 0.06f * size}, 0.025f).At(0, -bag.y * 0.2f, bag.z / 2);
  const Shape flap = RoundedBox({bag.x * 0.9f, 0.03f, bag.z * 0.9f}, 0.014f).At(0, bag.y / 2, 0.01f);
  const Shape straps = Box({0.05f, bag.y * 0.8f, 0.018f}, 0.005f).At(0.08f * size, 0, -bag.z / 2 - 0.01f).Symmetric();
  const Shape handle = Tube({{-0.05f, 0, 0}, {-0.03f, 0.05f, 0}, {0.03f, 0.05f, 0}, {0.05f, 0, 0}}, 0.01f, 4);
  // The pocket is 0.06 * size deep and centred on the bag's front, so its own front lies 0.03 *
  // size further out. The zip is centred there and half its depth shows.
  const Shape zip = Box({bag.x * 0.6f, 0.012f, 0.01f}, 0).At(0, -bag.y * 0.02f, bag.z / 2 + 0.03f * size);
  const Shape shape = (main + flap).Painted(body) + pocket.Painted(body.Shaded(0.85f)) +
                      (straps + handle.At(0, bag.y / 2 + 0.01f, 0)).Painted(trim) + zip.Painted(kYellow);
  return HeldBySides(shape, bag.x / 2 + 0.025f, bag.y * 0.2f);
}

Ware RunningShoes(Color upper, Color trim) {
  // Side on, heel to heel, so that the stripes show.
  const Shape shoe = Sneaker(upper, trim);
  // The toes point away from each other. A sole reaches 0.14 back from the shoe's origin, so at
  // 0.16 either heel stops 0.02 short of the middle.
  const Shape pair = shoe.Turned(0, 90, 0).At(0.16f, -0.06f, 0) + shoe.Turned(0, -90, 4).At(-0.16f, -0.055f, 0);
  const Shape laces = Tube({{0.1f, 0.04f, 0}, {0, 0.09f, 0.01f}, {-0.1f, 0.04f, 0}}, 0.005f, 3);
  return HeldBySides(pair + laces.Painted(kPorcelain), 0.13f, -0.01f);
}

Ware RopeCoil(Color rope, int turns) {
  Shape coil;
  for (int i = 0; i < turns; ++i) {
    // Counts steps from the middle turn, so the coil stays centred: three turns get -1, 0 and 1,
    // and thus lean by -7, 0 and 7 degrees.
    const float spread = static_cast<float>(i) - 0.5f * static_cast<float>(turns - 1);
    coil += Torus(0.14f, 0.026f, 14, 5).Turned(90, 0, 7 * spread).At(0.012f * spread, 0, 0.006f * spread);
  }
  const Shape binding = Cylinder(0.028f, 0.07f, 8).Turned(90, 0, 0).At(0, 0.14f, 0);
  const Shape end = Tube({{0.02f, -0.13f, 0.02f}, {0.05f, -0.22f, 0.04f}, {0.04f, -0.3f, 0.03f}}, 0.018f, 5);
  return HeldBySides((coil + end).Painted(rope) + binding.Painted(rope.Shaded(0.7f)), 0.15f, 0.02f);
}

Ware EnergyDrinks(Color can, int count) {
  constexpr float kRadius = 0.042f;
  constexpr float kHeight = 0.16f;
  const Shape one = Cylinder(kRadius, kHeight, 10).Painted(can).Glossy() +
                    Cylinder(kRadius * 0.85f, 0.01f, 10).At(0, kHeight / 2 + 0.004f, 0).Painted(kChrome).Glossy() +
                    Label("ZAP", {0.05f, 0.024f}, kYellow).At(0, 0.01f, kRadius + 0.001f) +
                    Star(0.014f).Painted(kYellow).At(0, -0.035f, kRadius + 0.001f);
  Shape pack;
  // One row of up to three, or two rows.
  const int columns = count <= 3 ? count : (count + 1) / 2;
  const float pitch = 2 * kRadius + 0.006f;
  for (int i = 0; i < count; ++i) {
    const float x = (static_cast<float>(i % columns) - 0.5f * static_cast<float>(columns - 1)) * pitch;
    // A single row stays at z = 0. With five cans there are three columns: cans 0 to 2 stand in
    // front at +pitch / 2, cans 3 and 4 behind at -pitch / 2, under the first two columns.
    const float z = count > columns && i < columns ? pitch / 2 : count > columns ? -pitch / 2 : 0;
    pack += one.At(x, 0, z);
  }
  const float width = pitch * static_cast<float>(columns);
  // The carrier's top edge is at y = -0.035, so it covers the lowest 4.5 cm of the cans. It is two
  // cans deep even for a single row.
  const Shape carrier = Box({width + 0.01f, 0.05f, 2 * pitch}, 0.004f).At(0, -kHeight / 2 + 0.02f, 0).Painted(kSand);
  return HeldBySides(pack + carrier, width / 2 + 0.03f, -0.02f);
}

Ware MealTray(Color tray, bool isHeaped) {
  // The heap has to join the meal before the tray is tipped, or it would stay level while the tray
  // leans.
  Shape meal = Meal(tray);
  if (isHeaped) meal += Sphere(0.05f, 8).Scaled({1, 0.6f, 1}).Painted(kOrange).At(-0.02f, 0.05f, -0.02f);
  // Tipped towards whoever it is shown to, who looks at it from about as high.
  return HeldBySides(meal.Turned(55, 0, 0), 0.24f, 0.01f);
}

Ware HeldTool(const ToolModel& tool) {
  // Upright with its hollow towards the buyer, and no shorter than a forearm, so that a spoon can be told too.
  constexpr float kShortest = 0.38f;
  // A tool reaching 0.19 along z is doubled, and one of 0.38 or more keeps its size. The floor of
  // 0.01 keeps the division finite for a tip at or behind the origin.
  const float scale = std::max(1.f, kShortest / std::max(tool.tip.z, 0.01f));
  // The right-hand factor acts first: the pitch stands the tool's +z up along +y, then the half
  // turn brings its former upper side round to +z.
  const Quat upright = Euler(0, 180, 0) * Euler(-90, 0, 0);
  const Vec3 right = tool.rightHand.place;
  // A tool with no left-hand place gets one 0.1 further along the handle. That is measured before
  // scaling, so on a doubled tool the fists are 0.2 apart.
  const Vec3 left = tool.leftHand ? tool.leftHand->place : right + kForward * 0.1f;
  return {tool.shape.Scaled(scale).Turned(upright), upright * right * scale, upright * left * scale};
}

}  // namespace quillory
