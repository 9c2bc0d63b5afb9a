#pragma once

#include "art/cards/PlayingCard.h"
#include "engine/render/Texture.h"

// The printed sides of the cards, painted when they are first drawn. Their units are millimetres of the card, whose
// bottom left corner is (0, 0).
namespace quillory {

inline constexpr Vec2 kCardFaceSize{63, 88};
/// Texture pixels in a millimetre: 252 x 352 a face, crisp on a card a quarter of the screen high.
inline constexpr float kCardPixelsPerMillimetre = 4;

/// The same texture for the same card. Ranks outside 1 to 14 throw.
TexturePtr CardFace(int rank, CardSuit suit);
/// One for all the cards.
TexturePtr CardBack();

}  // namespace quillory
