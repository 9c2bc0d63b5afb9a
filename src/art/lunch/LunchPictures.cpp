/*
 * Draws the lunch break's pictures by setting up a small scene of shapes, turning it into one
 * model and giving that to Portrait with angles chosen for the scene. Furniture, meals and finds
 * come from the modules that build them, and the helpers here add simple stand-alone props. Those
 * props rest on y = 0, so the height passed to At is that of the surface they stand on.
 */
#include "art/lunch/LunchPictures.h"

#include "art/Palette.h"
#include "art/canteen/Crockery.h"
#include "art/canteen/HallFurniture.h"
#include "art/kit/Solids.h"
#include "art/loot/Money.h"
#include "art/loot/Treasures.h"
#include "art/ui/Portrait.h"

namespace quillory::LunchPictures {
namespace {

using namespace Palette;

/// A playing card lying on its back, red on white.
Shape Card() {
  // The red panel's top is 0.004 up and the card's 0.002, so the panel shows from above and leaves
  // a white border.
  return Box({0.064f, 0.004f, 0.09f}, 0.001f).Painted(kPorcelain) +
         Box({0.05f, 0.002f, 0.076f}, 0).Painted(kRed).At(0, 0.003f, 0);
}

/// Upside down, as the cup swap leaves it.
Shape GameCup(Color color) { return Cone(0.07f, 0.05f, 0.13f, 14).Painted(color).At(0, 0.065f, 0); }

Shape Snack(int row, int column) {
  const Color colors[] = {kRed, kYellow, kGreen, kBlue, kOrange, kPurple};
  // Going up a row moves on by two colours, so a snack never matches the one below it: row 0
  // starts with red, row 1 with green, row 2 with orange. Row and column must not be negative, as
  // they index the array.
  const Color color = colors[(row * 2 + column) % 6];
  if (row % 2 == 0) return Cylinder(0.05f, 0.15f, 10).Painted(color).Glossy().At(0, 0.075f, 0);
  return Box({0.13f, 0.1f, 0.04f}, 0.008f).Painted(color).At(0, 0.05f, 0);
}

}  // namespace

Sprite Hall() {
  const Shape stools = MessStool(kRed).At(-0.4f, 0, -0.75f) + MessStool(kBlue).At(0.4f, 0, -0.75f) +
                       MessStool(kYellow).At(-0.4f, 0, 0.75f) + MessStool(kGreen).At(0.4f, 0, 0.75f);
  // The second meal is turned half round and set on the other side, so the two face each other
  // across the table.
  const Shape lunch =
      Meal(kOrange).At(-0.35f, kTableHeight, -0.15f) + Meal(kTeal).Turned(0, 180, 0).At(0.35f, kTableHeight, 0.15f);
  return Portrait((MessTable().Scaled({0.45f, 1, 1}) + stools + lunch).ToModel(), 35, 32);
}

// The qualifier picks the Meal that takes a colour over this function of the same name.
Sprite Meal() { return Portrait(quillory::Meal(kOrange).ToModel(), 20, 40); }

Sprite BossJob() {
  // The second bundle is raised by 0.03 and turned, so that it lies askew on the first.
  const Shape cash = Finds::Banknotes().At(0.09f, 0, -0.02f) + Finds::Banknotes().Turned(0, 30, 0).At(0.1f, 0.03f, 0);
  return Portrait((cash + Finds::Goblet().At(-0.1f, 0, 0.02f)).ToModel(), 24, 20);
}

Sprite VendingMachine() {
  constexpr Vec3 kBody{0.9f, 1.8f, 0.7f};
  Shape machine = Box(kBody, 0.04f).Painted(kRed).At(0, kBody.y / 2, 0) +
                  Box({0.6f, 1.2f, 0.04f}, 0.01f).Painted(kSky.Shaded(0.6f)).At(-0.1f, 1.05f, -kBody.z / 2) +
                  Box({0.14f, 0.5f, 0.04f}, 0.01f).Painted(kCharcoal).At(0.3f, 1.3f, -kBody.z / 2) +
                  Box({0.5f, 0.14f, 0.05f}, 0.01f).Painted(kInk).At(-0.1f, 0.22f, -kBody.z / 2) +
                  Box({0.8f, 0.2f, 0.05f}, 0.01f).Painted(kYellow).At(0, 1.86f, -kBody.z / 2 + 0.05f);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 3; ++column) {
      // The body is solid, so the snacks stand 0.08 before its front, where the pane can't hide
      // them. Columns at -0.3, -0.1 and 0.1 are centred on the pane at x = -0.1, and the rows go
      // from 0.5 to 1.31 up.
      machine += Snack(row, column).At(-0.3f + 0.2f * column, 0.5f + 0.27f * row, -kBody.z / 2 - 0.08f);
    }
  }
  return Portrait(machine.ToModel(), 22, 8);
}

Sprite Games() {
  constexpr float kTop = kTableHeight;
  const Shape cups = GameCup(kRed).At(-0.3f, kTop, -0.1f) + GameCup(kRed).At(-0.1f, kTop, -0.15f) +
                     GameCup(kRed).At(0.1f, kTop, -0.1f);
  const Shape cards = Card().Turned(0, 15, 0).At(0.35f, kTop, 0.1f) + Card().Turned(0, -10, 0).At(0.45f, kTop, 0.05f);
  // Raised by its own radius of 0.12 so that it rests on the table top.
  const Shape ball = Sphere(0.12f, 14).Painted(kOrange).At(-0.55f, kTop + 0.12f, 0.25f);
  return Portrait((GameTable(kGreen) + cups + cards + ball).ToModel(), 25, 35);
}

}  // namespace quillory::LunchPictures
