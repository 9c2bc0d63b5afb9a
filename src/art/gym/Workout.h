#pragma once

#include "art/people/Look.h"
#include "engine/animation/AnimationClip.h"
#include "engine/ui/Sprite.h"

// The incliner's workout: the body on the bench with a dumbbell in each hand, and the inmate who spots it.
namespace quillory::Workout {

/// Sitting back against the incliner, the dumbbells up at the shoulders, breathing. A loop.
AnimationClip ReadyClip(const Physique& physique);
/// A clean press overhead and back to the shoulders.
AnimationClip PressClip(const Physique& physique);
/// Half a press that gives way: the arms drop and the head hangs, then back to the shoulders.
AnimationClip FailClip(const Physique& physique);

/// Standing by the bench, arms loose. A loop.
AnimationClip SpotClip();
/// A fist punched up and a nod.
AnimationClip CheerClip();
/// Both hands to the head, and a shake of it.
AnimationClip GroanClip();

/// White, for tinting, and of one size: at the same scale the growing ring lies right in the middle of the goal's band.
/// The band is as wide as the rings that count as a hit at the usual goal.
Sprite GoalRing();
Sprite GrowingRing();

}  // namespace quillory::Workout
