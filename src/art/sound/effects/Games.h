#pragma once

#include "art/sound/Sound.h"

// Weights, cards, cups and the basketball.
namespace quillory::sounds {

Sound WeightLift();
/// A bright double ring for a rep on the beat, and a dull clunk with a groan for one off it.
Sound RepHit();
Sound RepMiss();
Sound CardRiffle();
Sound CardDeal();
/// A card snapped down with a rising chime when the player takes a trick; a dull snap and a falling one when he loses
/// it.
Sound TrickWon();
Sound TrickLost();
Sound CupSlide();
Sound CupLift();
Sound BallCatch();
Sound BallThrow();
Sound BallSwish();
Sound BallBounce();

}  // namespace quillory::sounds
