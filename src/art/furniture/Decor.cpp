/*
 * Builds furnishings for a cell, from lamps and a clock to a bookcase, a chess set and an
 * armchair. Most are sums of painted primitives, stacked by hand-set heights, and each part
 * overlaps its neighbour a little so that no seam shows. Some pieces take their outer measures
 * from the size constants in the header, but many inner offsets are plain numbers, so a changed
 * constant does not resize everything. The bookcase borrows its books and cactus from the clutter
 * models.
 */
#include "art/furniture/Decor.h"

#include <cmath>

#include "art/Palette.h"
#include "art/furniture/Clutter.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/textures/Surfaces.h"

namespace quillory {
namespace {

using namespace Palette;

constexpr Color kMustard = Color::Hex(0xe8a93a);

/// A flat shape that faces -z turned to face up.
Shape FacingUp(const Shape& flat) { return flat.Turned(90, 0, 0); }

/// A round of turned wood or plastic, `height` tall.
Shape ChessPiece(float height, Color color, bool crowned) {
  // The radius and every profile point follow from the height, so one outline serves both the 9 cm
  // king and the 4.5 cm pawns.
  const float r = height * 0.3f;
  Shape piece = Lathe({{r, 0},
                       {r, height * 0.12f},
                       {r * 0.45f, height * 0.3f},
                       {r * 0.4f, height * 0.72f},
                       {r * 0.7f, height * 0.8f},
                       {0, height * 0.82f}},
                      6);
  // A crowned piece gets a smaller head, which leaves the upright bar above it visible.
  piece += Sphere(r * (crowned ? 0.55f : 0.7f), 4).At(0, height * 0.88f, 0);
  if (crowned) piece += Box({r * 0.25f, r * 0.8f, r * 0.25f}, 0).At(0, height * 1.05f, 0);
  return piece.Painted(color).Glossy(0.5f);
}

// Leaning pivots on the foot of the stem, so flowers with different `turn` values fan out from one
// point. The head is tipped a further 25 degrees on its own before it goes on the stem.
Shape Flower(Color petals, float tilt, float turn, float stem) {
  const Shape head = Sphere(0.035f, 5).Painted(kYellow) +
                     Sphere(0.032f, 4).Scaled({1, 0.45f, 1}).At(0.045f, 0, 0).Around(6).Painted(petals);
  return (Rod({0, 0, 0}, {0, stem, 0}, 0.006f, 4).Painted(kGreen) + head.Turned(-25, 0, 0).At(0, stem, 0))
      .Turned(tilt, turn, 0);
}

}  // namespace

Shape ShadedLamp() {
  constexpr Color kBrass = Color::Hex(0xd6a33a);
  const Shape base = Cylinder(0.12f, 0.04f, 16, 0.01f).Painted(kBrass).Glossy();
  const Shape stem = Cylinder(0.018f, 0.3f, 8).At(0, 0.04f, 0).Painted(kBrass).Glossy();
  // Reaches down to 0.30, 2 cm below the shade's lower edge at 0.32, so the light can be seen from
  // the side.
  const Shape bulb = Sphere(0.05f).At(0, 0.35f, 0).Painted(Color::Hex(0xfff2b0)).Glowing();
  const Shape shade = Cone(0.15f, 0.08f, 0.17f, 16).At(0, 0.32f, 0).Painted(Color::Hex(0xf3e6c4));
  return base + stem + bulb + shade;
}

Shape PottedPlant() {
  constexpr Color kLeaf = Color::Hex(0x4fae3c);
  const Shape pot = Cone(0.14f, 0.19f, 0.3f, 14).Painted(Color::Hex(0xc8643a));
  const Shape rim = Cylinder(0.2f, 0.05f, 14, 0.01f).At(0, 0.28f, 0).Painted(Color::Hex(0xb65a33));
  const Shape soil = Cylinder(0.17f, 0.02f, 14).At(0, 0.31f, 0).Painted(Color::Hex(0x5a3b22));
  // Four overlapping balls in different greens read as one clump. The largest hangs lowest, at
  // 0.35, just clear of the pot's 0.3.
  Shape leaves = Sphere(0.17f).At(0, 0.52f, 0).Painted(kLeaf);
  leaves = leaves + Sphere(0.12f).At(0.12f, 0.45f, 0.04f).Painted(Color::Hex(0x62c24a));
  leaves = leaves + Sphere(0.12f).At(-0.11f, 0.47f, -0.05f).Painted(Color::Hex(0x3f9a30));
  leaves = leaves + Sphere(0.1f).At(0.02f, 0.64f, 0.06f).Painted(Color::Hex(0x6ccf52));
  return pot + rim + soil + leaves;
}

Shape RoundClock() {
  constexpr float kRadius = kWallClockSize.x / 2;
  const Shape rim = Cylinder(kRadius, 0.05f, 18, 0.012f).Turned(-90, 0, 0).Painted(kRed).Glossy();
  const Shape face = Disc(kRadius - 0.03f, 18).Painted(kPorcelain);
  Shape ticks;
  for (int hour = 0; hour < 12; ++hour) {
    const float angle = glm::radians(30.f * static_cast<float>(hour));
    // Sine goes to x and cosine to y, so hour 0 points straight up and the hours run towards +x.
    // Hour 3 gives (1, 0), and as a quarter it gets the longer, wider tick from 0.12 to 0.165.
    const Vec2 way(std::sin(angle), std::cos(angle));
    const float inner = hour % 3 == 0 ? 0.12f : 0.14f;
    ticks += Stroke(way * inner, way * 0.165f, hour % 3 == 0 ? 0.018f : 0.009f);
  }
  const Shape hands = Stroke({0, 0}, {-0.08f, 0.055f}, 0.016f) + Stroke({0, 0}, {0.1f, 0.1f}, 0.011f);
  const Shape second = Stroke({0, -0.03f}, {0.03f, -0.15f}, 0.005f).Painted(kRed);
  // The rim ends at z = -0.05, and the face, ticks, hands and pin follow in steps of 1 or 2 mm.
  // Keep that order, or one layer hides another.
  return rim + face.At(0, 0, -0.051f) + ticks.Painted(kInk).At(0, 0, -0.053f) +
         (hands.Painted(kInk) + second).At(0, 0, -0.055f) + Rivet(0.014f).Painted(kGold).At(0, 0, -0.056f);
}

Shape Bookshelf() {
  const Vec3 size = kBookshelfSize;
  constexpr float kBoard = 0.035f;
  const Shape side = Box({kBoard, size.y, size.z}, 0.008f).At(size.x / 2 - kBoard / 2, size.y / 2, 0).Symmetric();
  const Shape top = Box({size.x + 0.04f, kBoard, size.z + 0.03f}, 0.01f).At(0, size.y - kBoard / 2, 0);
  const Shape plinth = Box({size.x - 2 * kBoard, 0.08f, size.z - 0.03f}, 0).At(0, 0.04f, 0.01f);
  const Shape back = Box({size.x - 0.02f, size.y - 0.02f, 0.015f}, 0).At(0, size.y / 2, size.z / 2 - 0.01f);
  Shape shelves;
  Shape books;
  const float inner = size.x - 2 * kBoard;
  for (int row = 0; row < 3; ++row) {
    // Shelves start on top of the 0.08 plinth, at 0.08, 0.43 and 0.78. Their boards are 0.025
    // thick, which is why the books are lifted by that much.
    const float y = 0.08f + static_cast<float>(row) * 0.35f;
    shelves += Box({inner, 0.025f, size.z - 0.03f}, 0).At(0, y + 0.0125f, 0);
    // The middle row holds five books instead of eight to leave room for the cactus, which stands
    // on the same shelf at 0.43 + 0.025 = 0.455. The seeds 2, 7 and 12 make the rows differ.
    books += Books(row == 1 ? 5 : 8, row * 5 + 2).At(-inner / 2 + 0.02f, y + 0.025f, -0.02f);
  }
  return Clad(side + top + plinth + shelves, Surface::Planks, kOak) + back.Painted(kWalnut) + books +
         Cactus().At(0.22f, 0.455f, -0.03f);
}

Shape ChessBoard() {
  constexpr float kSquare = 0.04f;
  const Shape frame = Box({kChessBoardSize.x, 0.03f, kChessBoardSize.z}, 0.008f).At(0, 0.015f, 0);
  Shape dark;
  Shape light;
  for (int row = 0; row < 8; ++row) {
    for (int file = 0; file < 8; ++file) {
      // Eight squares of 0.04 cover 0.32 m and leave a 3 cm margin on the frame. They lie half a
      // millimetre above it so that the two surfaces do not fight.
      const Shape square =
          FacingUp(Quad({kSquare, kSquare}))
              .At((static_cast<float>(file) - 3.5f) * kSquare, 0.0305f, (static_cast<float>(row) - 3.5f) * kSquare);
      ((row + file) % 2 == 0 ? dark : light) += square;
    }
  }
  // Takes file and row from 0 to 7 and gives the middle of that square on top of the frame. File 0
  // is at x = -0.14.
  const auto on = [](int file, int row) {
    return Vec3((static_cast<float>(file) - 3.5f) * kSquare, 0.03f, (static_cast<float>(row) - 3.5f) * kSquare);
  };
  Shape pieces = ChessPiece(0.085f, kCream, true).At(on(4, 0)) + ChessPiece(0.09f, kCharcoal, true).At(on(3, 7));
  // One pawn on each side has moved ahead, to (2, 3) and (4, 4). When changing the position, make
  // sure that no two pieces land on one square.
  for (const int file : {1, 2, 5, 6}) pieces += ChessPiece(0.045f, kCream, false).At(on(file, file == 2 ? 3 : 1));
  for (const int file : {0, 3, 4, 6}) pieces += ChessPiece(0.045f, kCharcoal, false).At(on(file, file == 4 ? 4 : 6));
  return Clad(frame, Surface::Planks, kWalnut).Glossy(0.4f) + dark.Painted(kWalnut) + light.Painted(kSand) + pieces;
}

Shape PaddedArmchair() {
  // Only the width and depth are used from here on. The heights are plain numbers, so changing
  // `size.y` leaves the chair as tall as before.
  const Vec3 size = kArmchairSize;
  const Shape leg = Cone(0.03f, 0.022f, 0.1f, 6).At(size.x / 2 - 0.08f, 0, size.z / 2 - 0.08f);
  // One leg becomes four: a copy flipped in z, then both mirrored in x.
  const Shape legs = (leg + leg.Scaled({1, 1, -1})).Symmetric().Painted(kWalnut);
  const Shape base = RoundedBox({size.x, 0.26f, size.z - 0.04f}, 0.06f).At(0, 0.23f, 0.02f);
  const Shape seat = RoundedBox({size.x - 0.3f, 0.14f, size.z - 0.22f}, 0.05f).At(0, 0.42f, -0.06f);
  const Shape back = RoundedBox({size.x - 0.06f, 0.56f, 0.18f}, 0.07f).Turned(-8, 0, 0).At(0, 0.6f, 0.29f);
  const Shape arm = RoundedBox({0.15f, 0.28f, size.z - 0.06f}, 0.06f).At(size.x / 2 - 0.075f, 0.47f, 0.02f);
  const Shape cushion = RoundedBox({0.3f, 0.26f, 0.09f}, 0.04f).Turned(-14, 0, 8).At(0.05f, 0.62f, 0.16f);
  return legs + Clad(base + back + arm.Symmetric(), Surface::Cloth, kMustard) + Clad(seat, Surface::Cloth, kGold) +
         Clad(cushion, Surface::Cloth, kTeal);
}

Shape FloorLamp() {
  const Vec3 size = kFloorLampSize;
  const Shape leg = Rod({0, 0, 0.2f}, {0, 0.62f, 0.02f}, 0.016f).Around(3).Painted(kOak);
  // Ends at 1.45, hidden inside the shade, which spans 1.3 to 1.6. The shade, band and bulb hang
  // from `size.y` but the pole does not, so a taller lamp needs a longer pole.
  const Shape pole = Cylinder(0.016f, 0.85f, 8).At(0, 0.6f, 0).Painted(kChrome).Glossy();
  const Shape shade = Cone(0.21f, 0.17f, 0.3f, 12).At(0, size.y - 0.3f, 0).Painted(kCream);
  const Shape band = Cylinder(0.212f, 0.03f, 12).At(0, size.y - 0.3f, 0).Painted(kTeal);
  const Shape bulb = Sphere(0.055f, 8).At(0, size.y - 0.2f, 0).Painted(kLampLight).Glowing();
  return leg + pole + shade + band + bulb;
}

Shape FlowerVase() {
  const Shape vase =
      Lathe({{0.06f, 0}, {0.1f, 0.06f}, {0.11f, 0.13f}, {0.06f, 0.2f}, {0.045f, 0.24f}, {0.06f, 0.26f}, {0.05f, 0.26f}},
            10)
          .Painted(kBlue)
          .Glossy(0.7f);
  const Shape band = Cylinder(0.112f, 0.02f, 10).At(0, 0.115f, 0).Painted(kCream);
  const Shape flowers = Flower(kPink, 14, 0, 0.17f) + Flower(kRed, 18, 130, 0.14f) + Flower(kPorcelain, 12, 250, 0.19f);
  // The stems begin 2 cm below the lip at 0.26, which hides the point where they meet.
  return vase + band + flowers.At(0, 0.24f, 0);
}

}  // namespace quillory
