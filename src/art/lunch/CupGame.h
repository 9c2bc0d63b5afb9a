#pragma once

#include "art/people/Look.h"
#include "engine/animation/AnimationClip.h"
#include "engine/render/Model.h"
#include "engine/ui/Sprite.h"

// The shell game on the cups' table, and what its panels show.
namespace quillory::CupGame {

inline constexpr float kCupHeight = 0.16f;      ///< Metres; it stands upside down, its rim on the felt.
inline constexpr float kCupRimRadius = 0.075f;  ///< The ball fits under it with room to spare.
inline constexpr float kBallRadius = 0.03f;

/// A tin cup, mouth down, with a painted band.
Model Cup(Color band);
Model Ball();
/// A felt mat with three chalk rings where the cups stand, `spacing` apart along x.
Model Mat(float spacing);

/// For the choice of games.
Sprite CupsPicture();
Sprite CardsPicture();
Sprite SlapPicture();

/// The opponent's two reactions as he sits, each ending as he sat. A win throws both fists up; a loss drops his head
/// into his hands.
AnimationClip CheerClip(const Physique& physique);
AnimationClip SulkClip(const Physique& physique);

}  // namespace quillory::CupGame
