/*
 * Makes the models for cards on the table, with both sized from kDealtSize so that the frame fits
 * the dealt card.
 */
#include "art/lunch/CardTable.h"

#include "art/Palette.h"
#include "art/kit/Solids.h"

namespace quillory::CardTable {
namespace {

constexpr float kRim = 0.006f;  ///< Metres of glow beyond the card's edge.
// Three cards thick, so the frame stands out by one card's thickness on either face.
constexpr float kDepth = kDealtSize.z * 3;

}  // namespace

Model DealtCard(int rank, CardSuit suit) {
  return PlayingCard(rank, suit).Turned(180, 0, 0).Scaled(kDealtScale).ToModel();
}

Model WinningFrame() {
  // The bars' centres lie half a bar beyond the card, so their inner edges meet its edge exactly.
  const Vec2 half(kDealtSize.x / 2 + kRim / 2, kDealtSize.y / 2 + kRim / 2);
  const Shape side = Box({kRim, kDealtSize.y + kRim * 2, kDepth}, 0.0005f);
  const Shape end = Box({kDealtSize.x + kRim * 2, kRim, kDepth}, 0.0005f);
  const Shape frame = side.At(half.x, 0, 0) + side.At(-half.x, 0, 0) + end.At(0, half.y, 0) + end.At(0, -half.y, 0);
  return frame.Painted(Palette::kGold).Glowing(1).ToModel();
}

}  // namespace quillory::CardTable
