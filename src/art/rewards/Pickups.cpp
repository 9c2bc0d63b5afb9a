/*
 * Builds three giveaway goods as finished shapes: a tray of banknotes, a pile of toilet rolls and
 * a crate of cans. Each stacks copies of one small item in centred rows, varies their turn by
 * index so that the result is the same on every call, and adds props and a tag. The front of each
 * faces -z, so labels sit at negative z and the tag at the back.
 */
#include "art/rewards/Pickups.h"

#include "art/Palette.h"
#include "art/building/Signs.h"
#include "art/furniture/Clutter.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/textures/Surfaces.h"
#include "art/vending/Consumables.h"

namespace quillory::Pickups {
namespace {

using namespace Palette;

// Width, height and depth of one brick; the stacking in CashStack uses it for its spacing as well.
constexpr Vec3 kBundle{0.15f, 0.042f, 0.068f};

/// A tag on a wire that leans back over the goods, for a `height` behind them.
Shape FreeTag(float height) {
  const Shape wire = Rod({0, 0, 0}, {0, height, 0}, 0.005f, 4).Painted(kSteel);
  const Shape tag = Sign("FREE", {0.2f, 0.085f}, kRed, kPorcelain).Glowing(0.25f).At(0, height + 0.04f, -0.006f);
  // Turned about the foot of the wire, so the foot stays where the caller puts it.
  return (wire + tag).Turned(-8, 0, 0);
}

/// A brick of notes with its paper band.
Shape Bundle(Color notes) {
  const Shape brick = Box(kBundle, 0.004f).Painted(notes).At(0, kBundle.y / 2, 0);
  // The band is 3 mm larger than the brick in height and depth, so it stands out 1.5 mm on each
  // face.
  const Shape band = Box({0.035f, kBundle.y + 0.003f, kBundle.z + 0.003f}, 0).Painted(kCream).At(0, kBundle.y / 2, 0);
  // Held 2 mm in front of the brick to keep the two surfaces from coinciding. The copy moves from
  // x = 0.05 to -0.05.
  const Shape print =
      Quad({0.04f, 0.02f}).Painted(notes.Shaded(0.6f)).At(0.05f, kBundle.y / 2, -kBundle.z / 2 - 0.002f);
  return brick + band + print + print.At(-0.1f, 0, 0);
}

Shape LooseCoin(float tilt, float turn) {
  return (Lathe({{0, 0}, {0.022f, 0}, {0.022f, 0.005f}, {0, 0.005f}}, 10).Painted(kYellow) +
          Disc(0.015f, 10).Turned(90, 0, 0).At(0, 0.0052f, 0).Painted(kGold.Shaded(0.85f)))
      .Turned(tilt, turn, 0);
}

/// Toilet rolls a little larger than those in the cells, so that the pile reads from across the corridor.
Shape Roll() { return ToiletRoll().Scaled(1.25f); }

}  // namespace

Shape CashStack() {
  const Color notes = Lerp(kGreen, kMint, 0.15f);
  const Shape tray =
      Clad(Box({0.5f, 0.03f, 0.32f}).At(0, 0.015f, 0), Surface::Planks, kOak) +
      Box({0.5f, 0.03f, 0.02f}).Painted(kWalnut).At(0, 0.04f, 0).Repeated(2, kForward * 0.3f).At(0, 0, -0.15f);
  // Layers of three bricks by four, three by three, two by two and one across, each brick a little pushed.
  struct Layer {
    int columns, rows;
    float yaw;
  };
  constexpr Layer kLayers[] = {{3, 4, 0}, {3, 3, 0}, {2, 2, 0}, {1, 2, 90}};
  Shape stack;
  // The top of the tray's base. Four layers of 0.042 bring the stack up to 0.198.
  float y = 0.03f;
  int count = 0;
  for (const Layer& layer : kLayers) {
    for (int row = 0; row < layer.rows; ++row) {
      for (int column = 0; column < layer.columns; ++column) {
        // Centres the row on zero: three columns come out at -0.155, 0 and 0.155.
        const float x = (static_cast<float>(column) - static_cast<float>(layer.columns - 1) / 2) * (kBundle.x + 0.005f);
        const float z = (static_cast<float>(row) - static_cast<float>(layer.rows - 1) / 2) * (kBundle.z + 0.004f);
        // Runs through -2 to 2, which turns the bricks by -3 to 3 degrees. The count goes up here,
        // so the next line shades the third, sixth and so on.
        const float wobble = static_cast<float>(count++ % 5) - 2;
        const Shape brick = Bundle(count % 3 == 0 ? notes.Shaded(0.9f) : notes).Turned(0, wobble * 1.5f, 0);
        // A layer turned by 90 degrees has its long side along z, so x and z change places to keep
        // the spacing right. The last layer's two bricks end up side by side at x = -0.036 and
        // 0.036.
        stack += layer.yaw == 0 ? brick.At(x, y, z) : brick.Turned(0, layer.yaw, 0).At(z, y, x);
      }
    }
    y += kBundle.y;
  }
  const Shape note = Box({0.15f, 0.003f, 0.068f}, 0);
  const Shape fanned = note.Painted(notes).Turned(0, 25, 4).At(0.13f, 0.032f, -0.19f) +
                       note.Painted(notes.Shaded(0.9f)).Turned(0, -12, 2).At(-0.15f, 0.03f, -0.2f);
  const float base = 0.03f;
  // Each coin is 0.005 thick, so the first three stack exactly, with small shifts sideways.
  const Shape coins = LooseCoin(0, 0).At(0.2f, base, -0.12f) + LooseCoin(0, 40).At(0.22f, base + 0.005f, -0.125f) +
                      LooseCoin(0, 0).At(0.21f, base + 0.01f, -0.118f) +
                      LooseCoin(70, 20).At(-0.2f, base + 0.02f, -0.13f);
  return tray + (stack + fanned).Glossy(0.2f) + coins.Glossy(0.8f) + FreeTag(0.3f).At(0.2f, base, 0.12f);
}

Shape TissuePile() {
  const float radius = 0.068f * 1.25f;
  const float height = 0.12f * 1.25f;
  const float step = 2 * radius + 0.004f;
  Shape pile;
  // Rows of three, two and one, two rolls deep, each row resting in the dips of the one below.
  for (int level = 0; level < 3; ++level) {
    // One roll fewer on each level, which makes 6 + 4 + 1 = 11 rolls in all.
    const int count = 3 - level;
    for (int i = 0; i < count; ++i) {
      const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * step;
      for (const float z : {-radius - 0.002f, radius + 0.002f}) {
        if (level == 2 && z > 0) continue;  // One on top, at the front.
        pile +=
            Roll().Turned(0, static_cast<float>(i * 37 + level * 11), 0).At(x, static_cast<float>(level) * height, z);
      }
    }
  }
  const float width = 3 * step;
  // A solid slab a little larger than the bottom row, 0.266 against 0.259 in half width, so its
  // sides show as a band round the rolls.
  const Shape ribbon = Box({width + 0.01f, 0.03f, 4 * radius + 0.02f}, 0.004f).Painted(kRed).At(0, height * 0.5f, 0);
  const Shape bow = (Torus(0.03f, 0.008f, 10, 4).Turned(90, 30, 0).At(-0.025f, 0, 0) +
                     Torus(0.03f, 0.008f, 10, 4).Turned(90, -30, 0).At(0.025f, 0, 0))
                        .Painted(kRed)
                        .At(0.1f, height * 0.5f, -2 * radius - 0.02f);
  // The bow is placed just in front of the ribbon's face at z = -0.18.
  return pile + ribbon + bow + FreeTag(0.38f).At(0.17f, 0, 0.05f);
}

Shape EnergyCrate() {
  constexpr Vec3 kCrate{0.46f, 0.2f, 0.3f};
  Shape crate;
  // Slats round an open box, with dark gaps between them.
  for (int slat = 0; slat < 2; ++slat) {
    // Slats centred at 0.05 and 0.15 and 0.085 high leave a gap of 15 mm between them.
    const float y = 0.05f + static_cast<float>(slat) * 0.1f;
    crate += Box({kCrate.x, 0.085f, 0.02f}).At(0, y, -kCrate.z / 2 + 0.01f) +
             Box({kCrate.x, 0.085f, 0.02f}).At(0, y, kCrate.z / 2 - 0.01f) +
             Box({0.02f, 0.085f, kCrate.z}).At(-kCrate.x / 2 + 0.01f, y, 0) +
             Box({0.02f, 0.085f, kCrate.z}).At(kCrate.x / 2 - 0.01f, y, 0);
  }
  const Shape posts = Box({0.03f, kCrate.y, 0.03f}).At(kCrate.x / 2 - 0.015f, kCrate.y / 2, kCrate.z / 2 - 0.015f);
  // One post becomes four: Mirrored gives the other side in x, and the negative z scale gives the
  // front pair.
  const Shape corners = posts + posts.Mirrored() + (posts + posts.Mirrored()).Scaled({1, 1, -1});
  const Shape bottom = Box({kCrate.x - 0.02f, 0.02f, kCrate.z - 0.02f}).At(0, 0.01f, 0);
  const Shape wood = Clad(crate + bottom, Surface::Planks, kPine) + Clad(corners, Surface::Planks, kOak);
  // Covers the planks of the floor, 2.5 mm short of the walls on each side.
  const Shape inside =
      Box({kCrate.x - 0.045f, 0.005f, kCrate.z - 0.045f}, 0).Painted(kWalnut.Shaded(0.6f)).At(0, 0.021f, 0);
  const Shape bolt =
      Cutout({{0.02f, 0.07f}, {-0.03f, -0.005f}, {0.0f, -0.005f}, {-0.02f, -0.07f}, {0.035f, 0.012f}, {0.004f, 0.012f}})
          .Painted(kYellow)
          .Glowing(0.3f)
          .At(-0.12f, 0.1f, -kCrate.z / 2 - 0.003f);
  Shape cans;
  // Five by three standing in the crate, the cans' tops just over its rim.
  const float canScale = 1.35f;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 5; ++column) {
      // Five columns run from -0.168 to 0.168, inside the half width of 0.21 between the walls.
      const float x = (static_cast<float>(column) - 2) * 0.084f;
      const float z = (static_cast<float>(row) - 1) * 0.088f;
      cans += EnergyCan(10).Scaled(canScale).Turned(0, static_cast<float>(column * 53 + row * 29), 0).At(x, 0.02f, z);
    }
  }
  // Tipped over first and then turned on the floor; the other way round, the 20 degrees would only
  // spin the can about its own axis. It is raised to rest on its side.
  const Shape lying = EnergyCan(12).Scaled(canScale).Turned(0, 0, 90).Turned(0, 20, 0).At(0.2f, 0.045f, -0.21f);
  const Shape standing = EnergyCan(12).Scaled(canScale).Turned(0, 160, 0).At(-0.3f, 0, -0.12f);
  // The tag's foot stands at 0.2, the height of the rim, on the back wall.
  return wood + inside + bolt + bolt.At(0.24f, 0, 0) + cans + lying + standing + FreeTag(0.42f).At(0.15f, 0.2f, 0.14f);
}

}  // namespace quillory::Pickups
