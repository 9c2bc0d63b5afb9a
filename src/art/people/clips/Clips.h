#pragma once

#include "art/people/Look.h"
#include "engine/animation/AnimationClip.h"

// What everybody can do. The body's clips leave the fingers and the face alone.
namespace quillory {

/// Metres a second that the clips cover at their own rate, for somebody of kModelHeight.
inline constexpr float kWalkClipSpeed = 1.2f;
inline constexpr float kRunClipSpeed = 3.3f;
inline constexpr float kSeatHeight = 0.45f;

const AnimationClip& IdleClip();
const AnimationClip& WalkClip();
const AnimationClip& RunClip();
/// The person stays on the floor, under the middle of a seat of kSeatHeight.
AnimationClip SitClip(const Physique& physique);
/// Blinks and glances, for the face's own player.
AnimationClip AwakeFaceClip(float seconds);

}  // namespace quillory
