/*
 * Joins five groups of solids into one machine, laid out from kVendingSize and the two openings,
 * kWindow and kTrayOpening. The cabinet is pierced at the openings and the other helpers fill them
 * or stand beside them, so glass, shelves and flap move along with their opening. The goods are a
 * separate shape, yet use the same ShelfHeight and SlotX, which keeps them on the shelves and
 * above their tags. A smaller z is nearer to the viewer, so each layer on the front subtracts a
 * little more from kFront.
 */
#include "art/vending/VendingMachine.h"

#include "art/Palette.h"
#include "art/building/Walls.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/paint/Painter.h"
#include "art/textures/Lettering.h"
#include "art/textures/Surfaces.h"

namespace quillory {
namespace {

using namespace Palette;

constexpr float kHalfWidth = kVendingSize.x / 2;
constexpr float kFront = -kVendingSize.z;
// At z = -0.6, which leaves a hollow 0.2 deep.
constexpr float kRecess = kFront + 0.2f;  ///< The back of the lit space behind the glass.
constexpr float kBase = 0.08f;            ///< The feet lift it this far.
constexpr float kTop = kVendingSize.y - 0.08f;
// Set to the left: from its edge at x 0.16 to the side at 0.5 there is room for the controls.
constexpr Bounds kWindow{{-0.42f, 0.66f, kFront}, {0.16f, 1.58f, kRecess}};
// kVendingTray repeats the place of this opening in plain numbers: its middle at x -0.13, its
// floor at 0.15 and half its depth at -0.7. Change the two together.
constexpr Bounds kTrayOpening{{-0.37f, 0.15f, kFront}, {0.11f, 0.4f, kRecess}};
// Leaves room for goods of up to 0.24. The rows stand at 0.68, 0.98 and 1.28, and the space of the
// top one ends right at the window's upper edge, 1.58, so a fourth row would not fit.
constexpr float kShelfStep = 0.3f;
constexpr int kRows = 3;
constexpr int kSlots = 3;

float ShelfHeight(int row) { return kWindow.min.y + 0.02f + kShelfStep * static_cast<float>(row); }
// The middle of one of the equal slots. The window is 0.58 wide, so they lie at about -0.323,
// -0.13 and 0.063; the 0.193 between them is enough for goods 0.17 wide.
float SlotX(int slot) {
  return kWindow.min.x + (kWindow.max.x - kWindow.min.x) * (static_cast<float>(slot) + 0.5f) / kSlots;
}

/// Faintly blue, with two gleams across it.
const MaterialPtr& Glass() {
  // Painted once, at first use, and shared by all machines.
  static const MaterialPtr glass = [] {
    const TexturePtr gleams = PaintedTexture({64, 64}, 4, [](Painter& p) {
      // Overshoots the 64 by 64 texture on each side, so that the edge of the fill itself stays
      // out of the picture.
      p.Fill(Rectangle({-1, -1}, {65, 65}), Color::Hex(0xd8f2ff, 0.14f));
      p.Fill(Polygon({{6, -1}, {20, -1}, {40, 65}, {26, 65}}), kWhite.WithAlpha(0.26f));
      p.Fill(Polygon({{28, -1}, {32, -1}, {52, 65}, {48, 65}}), kWhite.WithAlpha(0.3f));
    });
    return std::make_shared<Material>(Material{.texture = gleams, .blend = Blend::Transparent});
  }();
  return glass;
}

Vec2 SizeOf(const Bounds& box) { return {box.max.x - box.min.x, box.max.y - box.min.y}; }
Vec3 FrontCenterOf(const Bounds& box) { return {(box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2, kFront}; }

Shape Cabinet(const VendingLook& look) {
  // Only this front slab is pierced. The solid box behind it closes the holes at kRecess and so
  // becomes their back wall.
  const Bounds front{{-kHalfWidth, kBase, kFront}, {kHalfWidth, kTop, kRecess}};
  const Shape shell = ShapeOf(Pierced(front, {kWindow, kTrayOpening})) +
                      BoxBetween({-kHalfWidth, kBase, kRecess}, {kHalfWidth, kTop, 0}, 0);
  // It is 0.1 high round y 1.95: it overlaps the shell from 1.9 to 1.92 and ends at the full
  // height of 2.
  const Shape cap =
      RoundedBox({kVendingSize.x + 0.04f, 0.1f, kVendingSize.z + 0.04f}, 0.04f).At(0, kTop + 0.03f, kFront / 2);
  const Shape plinth = BoxBetween({-kHalfWidth - 0.01f, kBase, kFront - 0.01f}, {kHalfWidth + 0.01f, 0.12f, 0.01f}, 0);
  // One foot at the front; Symmetric adds its twin on the other side, and Repeated below sets the
  // second pair 0.55 behind.
  const Shape feet = Box({0.1f, kBase, 0.1f}, 0).At(kHalfWidth - 0.1f, kBase / 2, kFront + 0.1f).Symmetric();
  const Shape sideStripe = Box({0.01f, 1.5f, 0.12f}, 0).At(kHalfWidth + 0.005f, 1.0f, kFront + 0.16f).Symmetric();
  return Clad(shell, Surface::Metal, look.body) +
         (cap.Painted(look.trim) + sideStripe.Painted(look.trim)).Glossy(0.5f) +
         (plinth + feet.Repeated(2, kForward * 0.55f)).Painted(kCharcoal);
}

/// The lit space behind the glass, its shelves and its goods.
Shape Showcase(const VendingLook& look) {
  const Vec2 window = SizeOf(kWindow);
  const Vec3 center = FrontCenterOf(kWindow);
  // 1 mm in front of the back wall, or the two would share a plane.
  Shape inside = Quad(window).Painted(look.glow).Glowing(0.55f).At(center.x, center.y, kRecess - 0.001f);
  inside += Box({window.x - 0.02f, 0.025f, 0.03f}, 0)
                .Painted(kPorcelain)
                .Glowing()
                .At(center.x, kWindow.max.y - 0.03f, kRecess - 0.03f);
  const Shape shelf = Box({window.x, 0.016f, kRecess - kFront}, 0).Painted(kChrome).Glossy();
  const Shape tag = Quad({0.07f, 0.028f}).Painted(kYellow);
  for (int row = 0; row < kRows; ++row) {
    const float floor = ShelfHeight(row);
    // Lowered by half its thickness of 0.016, so that its upper face is the very floor the goods
    // stand on.
    inside += shelf.At(center.x, floor - 0.008f, (kFront + kRecess) / 2);
    for (int slot = 0; slot < kSlots; ++slot) inside += tag.At(SlotX(slot), floor - 0.03f, kFront + 0.015f);
  }
  const Shape frame = Frame(window, 0.035f, 0.04f).Painted(kChrome).Glossy().At(center.x, center.y, kFront - 0.02f);
  // 4 mm behind the front, with the tags at 15 mm, so that all on the shelves is seen through it.
  const Shape pane = Quad(window).MadeOf(Glass()).At(center.x, center.y, kFront + 0.004f);
  return inside + frame + pane;
}

Shape Marquee(const VendingLook& look) {
  const float y = (kWindow.max.y + kTop) / 2;
  // The strip between window and top is 0.34 high, which makes the sign 0.24. Its plate, 0.05
  // larger, ends at 1.895, just under the cap, which begins at 1.9.
  const Vec2 size{kVendingSize.x - 0.12f, kTop - kWindow.max.y - 0.1f};
  // The face of the plate is at kFront - 0.03; the sign lies 1 mm and the letters 4 mm in front of
  // it.
  return Box({size.x + 0.05f, size.y + 0.05f, 0.03f}, 0).Painted(look.trim).Glossy().At(0, y, kFront - 0.015f) +
         Quad(size).Painted(kCream).Glowing(0.8f).At(0, y, kFront - 0.031f) +
         Lettering(look.title, size - Vec2(0.08f, 0.07f)).Painted(look.ink).At(0, y, kFront - 0.034f);
}

/// The display, the keypad and the coin slot, down the right of the glass.
Shape Controls(const VendingLook& look) {
  const float x = (kWindow.max.x + kHalfWidth) / 2;
  const float face = kFront - 0.002f;
  // Its face is at kFront - 0.018. What lies on it must come further out: the display is at 0.020,
  // the price at 0.022 and the keys at 0.028.
  Shape controls = Box({0.24f, 0.62f, 0.02f}, 0).Painted(kCharcoal).At(x, 1.18f, kFront - 0.008f);
  controls += Quad({0.2f, 0.09f}).Painted(kInk).At(x, 1.4f, face - 0.018f);
  controls += Lettering(look.price, {0.17f, 0.065f}).Painted(kMint).Glowing().At(x, 1.4f, face - 0.02f);
  const Shape key = Quad({0.05f, 0.038f}).Painted(kChrome).Glossy();
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Three columns 0.065 apart, the middle one on x, and four rows from 1.27 down to 1.105.
      controls +=
          key.At(x + 0.065f * static_cast<float>(column - 1), 1.27f - 0.055f * static_cast<float>(row), face - 0.026f);
    }
  }
  controls += Box({0.1f, 0.07f, 0.015f}, 0).Painted(kChrome).At(x, 0.98f, face - 0.025f) +
              Box({0.012f, 0.045f, 0.01f}, 0).Painted(kInk).At(x, 0.98f, face - 0.03f);
  controls += Box({0.16f, 0.03f, 0.01f}, 0).Painted(kInk).At(x, 0.92f, face - 0.017f);
  const Shape sticker = Disc(0.09f, 12).Painted(look.trim) + Disc(0.072f, 12).Painted(kCream).At(0, 0, -0.001f) +
                        Lettering("$", {0.08f, 0.09f}).Painted(look.ink).At(0, 0, -0.002f);
  return controls + sticker.At(x, 0.56f, kFront - 0.002f);
}

/// A dark hollow with a chrome lip, and a flap over its top.
Shape Tray(const VendingLook& look) {
  const Vec2 size = SizeOf(kTrayOpening);
  const Vec3 center = FrontCenterOf(kTrayOpening);
  // The dark quad hides the metal of the back wall. Flap and letters share one turn and one
  // height; the letters lie 8 mm nearer to the viewer, more than half the flap's thickness of 12
  // mm, or they would sink into it.
  return Quad(size).Painted(kInk).At(center.x, center.y, kRecess - 0.002f) +
         Frame(size, 0.03f, 0.03f).Painted(kChrome).Glossy().At(center.x, center.y, kFront - 0.015f) +
         Box({size.x - 0.01f, size.y * 0.34f, 0.012f}, 0)
             .Painted(look.body.Shaded(0.55f))
             .Turned(-14, 0, 0)
             .At(center.x, kTrayOpening.max.y - size.y * 0.18f, kFront + 0.03f) +
         Lettering("PUSH", {0.16f, 0.05f})
             .Painted(kCream)
             .Turned(-14, 0, 0)
             .At(center.x, kTrayOpening.max.y - size.y * 0.18f, kFront + 0.022f);
}

}  // namespace

Shape VendingMachine(const VendingLook& look) {
  return Cabinet(look) + Showcase(look) + Marquee(look) + Controls(look) + Tray(look);
}

Shape VendingGoods(const VendingLook& look) {
  // The product stands on its origin, so scaling leaves its foot on the shelf.
  const Shape product = look.product.Scaled(look.showcaseScale);
  Shape goods;
  for (int row = 0; row < kRows; ++row) {
    for (int slot = 0; slot < kSlots; ++slot) {
      // The slots are turned by -12, 0 and 12 degrees, and all goods stand halfway into the
      // hollow, 0.1 behind the front.
      goods +=
          product.Turned(0, -12 + 12 * static_cast<float>(slot), 0).At(SlotX(slot), ShelfHeight(row), kFront + 0.1f);
    }
  }
  return goods;
}

}  // namespace quillory
