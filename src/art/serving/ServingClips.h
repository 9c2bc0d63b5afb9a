#pragma once

#include "engine/animation/AnimationClip.h"

// The cook's hand-out across the counter, with a tray held in both hands.
namespace quillory {

/// From standing to leaning over the counter with the tray held out; it stops there.
const AnimationClip& ReachAcrossClip();
/// Holding the tray out over the counter, breathing; a loop that begins where ReachAcrossClip ends.
const AnimationClip& HoldAcrossClip();

/// Where the middle of the tray is, from the chest bone, and how it is turned. Both are for kModelHeight.
inline constexpr Vec3 kTrayFromChest{0, 0.07f, 0.55f};
inline constexpr Vec3 kTrayTurn{-21, 0, 0};

}  // namespace quillory
