/*
 * Models money from a few shared pieces: a raised dollar sign, a coin struck on both faces and a
 * pile of plain coins. Those helpers return shapes in their own units; the public functions scale
 * and place them, and AsFind sizes the result. A change to the sign or the pile therefore shows in
 * several finds.
 */
#include "art/loot/Money.h"

#include "art/Palette.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/loot/Find.h"
#include "art/loot/Parts.h"

namespace quillory::Finds {
namespace {

using namespace Palette;

Shape Dollar() {
  // The bends trace an S from its upper right end to its lower left one. The final scale flattens
  // sign and bar into a relief.
  const std::vector<Vec3> bends{{1.4f, 2, 0},     {-1.4f, 2, 0}, {-1.4f, 0.2f, 0},
                                {1.4f, -0.2f, 0}, {1.4f, -2, 0}, {-1.5f, -2, 0}};
  return (Tube(Filleted(bends, 0.9f, 1), 0.5f, 4) + Tube({kUp * 3.1f, kDown * 3.1f}, 0.3f, 4)).Scaled({1, 1, 0.6f});
}

Shape StampedCoin() {
  // This is half a coin, open at the back; TwoFaced supplies the other half. The face is sunk to
  // 0.3 below a rim of 0.7, and the sign rises to about 0.6, still under the rim.
  const Shape rim = Lathe({{5, 0}, {5, 0.7f}, {4.2f, 0.7f}, {4, 0.3f}}, 14).Painted(kYellow);
  const Shape face =
      Facing(rim) + (Disc(4, 14).Painted(kGold.Shaded(0.85f)) + Dollar().Painted(kYellow)).At(0, 0, -0.3f);
  return TwoFaced(face);
}

Shape Pile(int coins) {
  Shape pile;
  for (int i = 0; i < coins; ++i) {
    const float n = static_cast<float>(i);
    const Shape coin = Lathe({{0, 0}, {3, 0}, {3, 1}, {0, 1}}, 10).Painted(i % 2 == 0 ? kYellow : kGold.Shaded(0.85f));
    // Coins are 1 thick, so the index is also the height. Sine and cosine shift each one a little,
    // the same way on every call. Zero coins give an empty shape.
    pile += coin.At(0.35f * std::sin(n * 2.4f), n, 0.3f * std::cos(n * 1.7f));
  }
  return pile;
}

}  // namespace

Shape Coin() { return AsFind(Gleaming(StampedCoin()), 0.22f); }

Shape CoinStack() {
  const Shape leaning =
      Facing(Cylinder(3, 0.9f, 12)).Painted(kYellow) + Dollar().Scaled(0.7f).Painted(kRust).At(0, 0, -0.45f);
  return AsFind(
      Gleaming(Pile(7).At(2.4f, 0, 1) + Pile(2).At(-3.4f, 0, 1) + leaning.Turned(18, -10, 8).At(-1.6f, 2.9f, -3.2f)),
      0.27f);
}

Shape Banknotes() {
  const Shape roll = Lathe({{0, -5}, {3.2f, -5}, {3.2f, 5}, {0, 5}}, 14).Painted(kGreen);
  Shape layers;
  for (const float radius : {2.6f, 1.5f}) layers += Torus(radius, 0.3f, 12, 3).At(0, 5, 0);
  // Moving the sheet by half its width puts one edge on the y axis, so it turns about that edge
  // like a page.
  const Shape flap =
      Box({3.6f, 10, 0.25f}, 0).Painted(kGreen.Shaded(0.85f)).At(1.8f, 0, 0).Turned(0, -20, 0).At(1.3f, 0, -2.9f);
  const Shape band = Lathe({{3.2f, -2.5f}, {3.4f, -2.4f}, {3.4f, 2.4f}, {3.2f, 2.5f}}, 14).Painted(kCream);
  const Shape sign = Dollar().Scaled(0.7f).Painted(kGreen.Shaded(0.55f)).At(0, 0, -3.4f);
  return AsFind((roll + layers.Painted(kMint) + flap.Turned(0, -40, 0) + band + TwoFaced(sign)).Turned(0, -15, -15),
                0.26f);
}

Shape Purse() {
  const Shape bag = Lathe({{0, 0}, {3.6f, 0.2f}, {5.2f, 2}, {5.2f, 4.8f}, {3.8f, 7.2f}, {1.5f, 8.8f}}, 12);
  // The profile flares out to 11.2 and then drops to the middle, which leaves a hollow top. Seven
  // flat-shaded sides look like folds.
  const Shape ruff = Lathe({{1.4f, 8.6f}, {3, 11.2f}, {0, 10.2f}}, 7).Faceted();
  const Shape cord = Torus(1.7f, 0.5f, 8, 4).At(0, 8.8f, 0) +
                     Tube({{1, 8.8f, -1.5f}, {3, 8.2f, -2.2f}, {4.2f, 6.6f, -2.4f}}, 0.35f, 4);
  const Shape sign = Dollar().Scaled(0.8f).Painted(kWalnut).At(0, 3.7f, -5.15f);
  return AsFind(
      (bag + ruff).Painted(kSand) + cord.Painted(kRed) + TwoFaced(sign) + Gleaming(Pile(2).Scaled(0.65f).At(5, 0, -3)),
      0.28f);
}

}  // namespace quillory::Finds
