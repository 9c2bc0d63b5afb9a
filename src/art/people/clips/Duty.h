#pragma once

#include "engine/animation/AnimationClip.h"

// What the guards do besides standing and walking.
namespace quillory {

/// The baton raised over the head and brought down on whoever stands 0.8 m ahead.
const AnimationClip& BatonStrikeClip();
/// Seconds into the strike at which the baton lands.
inline constexpr float kBatonLands = 0.42f;
/// The right hand held out before the chest, palm up, with something on it; a loop.
const AnimationClip& HoldOutClip();

}  // namespace quillory
