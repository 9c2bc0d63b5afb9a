/*
 * Keeps the running times behind Time. BeginFrame moves them on once a frame, and TakeStep then
 * pays out the scaled time in physics steps. It has to be called until it returns false, because
 * Delta gives the step's length as long as isInStep is set.
 */
#include "engine/time/Clock.h"

#include "engine/app/AppWide.h"
#include "engine/math/Math.h"
#include "engine/time/Time.h"

namespace quillory {

void Clock::BeginFrame(double realSeconds) {
  const double capped = std::min<double>(realSeconds, Time::kLongestFrame);
  ++frame;
  real += realSeconds;
  unscaled += capped;
  scaled += capped * scale;
  unstepped += capped * scale;
  unscaledDelta = static_cast<float>(capped);
  delta = static_cast<float>(capped * scale);
}

bool Clock::TakeStep() {
  isInStep = scale > 0 && unstepped + kTolerance >= Time::kStep;
  // A frame of 0.05 s gives two steps and leaves 0.01, a StepFraction of 0.5.
  if (isInStep) unstepped -= Time::kStep;
  // Drops the whole steps still due but keeps the remainder, so StepFraction does not jump.
  if (scale == 0 && unstepped > Time::kStep) unstepped = std::fmod(unstepped, Time::kStep);
  return isInStep;
}

float Time::Delta() { return Service<Clock>().isInStep ? kStep : Service<Clock>().delta; }
float Time::UnscaledDelta() { return Service<Clock>().unscaledDelta; }
float Time::Now() { return static_cast<float>(Service<Clock>().scaled); }
float Time::UnscaledNow() { return static_cast<float>(Service<Clock>().unscaled); }
float Time::RealNow() { return static_cast<float>(Service<Clock>().real); }
double Time::Date() { return Service<Clock>().startDate + Service<Clock>().real; }
int64_t Time::FrameCount() { return Service<Clock>().frame; }
float Time::Scale() { return Service<Clock>().scale; }
// Negative scales and NaN become 0.
void Time::SetScale(float scale) { Service<Clock>().scale = scale > 0 ? std::min(scale, 100.f) : 0; }
float Time::StepFraction() { return Clamp01(static_cast<float>(Service<Clock>().unstepped) / kStep); }

}  // namespace quillory
