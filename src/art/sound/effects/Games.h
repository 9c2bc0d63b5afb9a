#pragma once

#include "art/sound/Sound.h"

// Weights, cards, cups and the basketball.
namespace quillory::sounds {

Sound WeightLift();
Sound CardRiffle();
Sound CardDeal();
Sound CupSlide();
Sound CupLift();
Sound BallCatch();
Sound BallThrow();
Sound BallSwish();
Sound BallBounce();

}  // namespace quillory::sounds
