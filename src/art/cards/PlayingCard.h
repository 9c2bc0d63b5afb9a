#pragma once

#include "art/kit/Shape.h"

// Playing cards for the card table: a face for each of the 52 and one back, on a thin slab with rounded corners.
namespace quillory {

/// The suits, numbered as the card game numbers them.
enum class CardSuit { Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3 };

/// A card's rank runs 2 to 10, then 11 jack, 12 queen, 13 king and 14 ace, so that a higher rank beats a lower one.
/// 1 is the ace as well, for a game that counts it low.
inline constexpr int kJack = 11;
inline constexpr int kQueen = 12;
inline constexpr int kKing = 13;
inline constexpr int kAce = 14;

inline constexpr bool IsRed(CardSuit suit) { return suit == CardSuit::Diamonds || suit == CardSuit::Hearts; }

/// Metres: a standard card, thick enough that its white edge shows.
inline constexpr Vec3 kCardSize{0.063f, 0.088f, 0.0008f};

/// Stands centred on the origin like a Quad, its face towards -z and its top up; its back faces +z.
/// `Turned(90, 0, 0)` lays it face up with its top away from a viewer who looks along +z, `Turned(-90, 0, 0)` face
/// down; a half turn about y or z turns it over. Cards of the same rank and suit share one material.
Shape PlayingCard(int rank, CardSuit suit);
/// `count` cards lying face down in a loose pile on the origin, as a deck waits on the table.
Shape CardStack(int count);

}  // namespace quillory
