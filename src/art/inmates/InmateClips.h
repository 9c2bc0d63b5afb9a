#pragma once

#include <string>

#include "art/people/Look.h"
#include "engine/animation/AnimationClip.h"

// What the inmates do besides standing, walking and sitting. Each workout is a loop on the spot.
namespace quillory {

/// Holds up, before the chest, whatever is in the right hand, steadied by the left; a loop. The fists come to 0.28 m
/// apart, whatever the shoulders.
AnimationClip OfferClip(const Physique& physique);
/// How the fists lie in that clip, in the person's own space.
struct OfferFists {
  Quat right;
  Quat left;
};
OfferFists OfferFistsOf(const Physique& physique);

/// Face down along +z, the hands flat on the floor round the person's origin.
const AnimationClip& PushUpsClip();
/// Shows the two objects of these names, one in each hand, while it plays.
AnimationClip DumbbellCurlsClip(const std::string& rightWeight, const std::string& leftWeight);
const AnimationClip& ShadowBoxingClip();
const AnimationClip& SquatsClip();
const AnimationClip& RunningOnTheSpotClip();

/// Where a bed's mattress is for somebody who stands on the floor: its middle on top, and the way to its foot.
struct Bed {
  Vec3 middle{0};
  float footYaw = 0;  ///< Degrees about the vertical, from the person's forward.
};

/// Asleep on his back on `bed`, his head at the end away from its foot; a loop.
AnimationClip AsleepClip(const Physique& physique, const Bed& bed);
/// From standing with his back to the bed to lying on it, as in AsleepClip.
AnimationClip LieDownClip(const Physique& physique, const Bed& bed);

}  // namespace quillory
