#pragma once

#include "art/cards/PlayingCard.h"
#include "engine/render/Texture.h"

// The printed sides of the cards, painted when they are first drawn. Their units are millimetres of the card, whose
// bottom left corner is (0, 0).
namespace quillory {

inline constexpr Vec2 kCardFaceSize{63, 88};
/// Texture pixels in a millimetre: 252 x 352 a face, crisp on a card a quarter of the screen high.
inline constexpr float kCardPixelsPerMillimetre = 4;

/// The face in the left half and the back in the right, so that a card is one draw. The same texture for the same
/// card; ranks outside 1 to 14 throw.
TexturePtr CardSides(int rank, CardSuit suit);
/// The back alone, for a stack whose faces are never seen.
TexturePtr CardBack();

}  // namespace quillory
