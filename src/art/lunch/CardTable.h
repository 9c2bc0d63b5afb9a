#pragma once

#include "art/cards/PlayingCard.h"
#include "engine/render/Model.h"

// The card game's table: its cards as they are dealt, and the glow round a card that takes a trick.
namespace quillory::CardTable {

/// Table cards are jumbo ones, half as big again as a hand's, so that they read across the table.
inline constexpr float kDealtScale = 1.5f;
inline constexpr Vec3 kDealtSize = kCardSize * kDealtScale;

/// Jumbo, and turned over, so that pitched 90 degrees it lies face down, and pitched 270 it lies face up with its top
/// away from the player.
Model DealtCard(int rank, CardSuit suit);
/// A glowing gold frame that hugs a dealt card's edge on both sides.
Model WinningFrame();

}  // namespace quillory::CardTable
