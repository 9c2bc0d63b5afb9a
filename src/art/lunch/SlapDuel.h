#pragma once

#include "engine/animation/AnimationClip.h"

// The two slappers of the slap duel, as they stand face to face.
namespace quillory::SlapDuel {

/// Seconds into SlapClip at which the palm lands, and into SlappedClip at which the head takes it.
inline constexpr float kSlapLands = 0.55f;

/// Standing square, hands down, breathing.
AnimationClip StandClip();
/// On his toes, the slapping hand loose and ready, bobbing.
AnimationClip ReadyClip();
/// A wide swing of the right palm across at head height, and back to the stand.
AnimationClip SlapClip();
/// Still until the blow lands, then the head snaps to the side and the body rocks back.
AnimationClip SlappedClip();
/// The finishing blow: the head snaps back and the knees go, arms flung out; it ends limp, for the fall.
AnimationClip ReelClip();

}  // namespace quillory::SlapDuel
