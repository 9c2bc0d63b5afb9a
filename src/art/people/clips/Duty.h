#pragma once

#include "engine/animation/AnimationClip.h"

// What the guards do besides standing and walking.
namespace quillory {

/// The baton raised over the head and brought down on whoever stands 1.1 m ahead.
const AnimationClip& BatonStrikeClip();
/// Seconds into the strike at which the baton lands.
inline constexpr float kBatonLands = 0.42f;
/// Both hands held out before the chest, 0.3 m apart, with something between them; a loop.
const AnimationClip& HoldOutClip();

}  // namespace quillory
