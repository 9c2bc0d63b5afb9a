#pragma once

#include <cstdint>

/// The one clock. Scaled time stands still at time scale 0. Unscaled time does not, but like scaled time it counts a
/// frame as at most a third of a second and skips a pause of the app. Real time counts everything.
namespace quillory::Time {

inline constexpr float kStep = 0.02f;  ///< Scaled seconds from one physics step to the next.
inline constexpr float kLongestFrame = 1.f / 3;

/// Scaled seconds since the last frame; within a physics step, kStep.
float Delta();
float UnscaledDelta();
/// Seconds since the app started.
float Now();
float UnscaledNow();
float RealNow();
/// Seconds since 1970, moving with real time.
double Date();
int64_t FrameCount();

float Scale();
/// Takes effect from the next frame, except that 0 also drops this frame's remaining physics steps.
void SetScale(float scale);

/// How far this frame lies between the last physics step and the next, 0 to 1.
float StepFraction();

}  // namespace quillory::Time
