/*
 * Each late frame reads the game clock and writes the whole daylight to the environment: colours
 * blended by the exact time, then a sun direction worked out from a time rounded to strides.
 */
#include "scenes/gameplay/sky/SunArc.h"

#include "prison/clock/DayManager.h"

namespace quillory {
namespace {

// Game hours.
constexpr float kSunrise = 3.5f;
constexpr float kSunset = 21.5f;
constexpr float kStride = 1.f / 30;  ///< Every move of the sun has the shadows drawn anew, so it moves in strides.

constexpr Daylight kMorning{.sun = {1.15f, 0.74f, 0.34f},
                            .sky = {0.92f, 0.84f, 0.86f},
                            .ambient = {0.97f, 0.89f, 0.87f},
                            .ground = {0.88f, 0.76f, 0.69f},
                            .fog = {0.98f, 0.86f, 0.78f},
                            .horizon = {1.12f, 0.9f, 0.74f}};
constexpr Daylight kEvening{.sun = {1.3f, 0.55f, 0.16f},
                            .sky = {0.95f, 0.66f, 0.62f},
                            .ambient = {0.94f, 0.73f, 0.7f},
                            .ground = {0.84f, 0.62f, 0.56f},
                            .fog = {0.98f, 0.66f, 0.5f},
                            .horizon = {2, 0.62f, 0.62f}};

// At 12.5 the share is 9 / 18 = 0.5, so the sun stands highest, at 48 degrees, with a yaw of 180;
// at sunrise it is at 14 and 212.
Vec3 SunDirectionAt(float timeOfDay) {
  const float share = InverseLerp(kSunrise, kSunset, Round(timeOfDay / kStride) * kStride);
  const float height = Lerp(14.f, 48.f, std::sin(Radians(180 * share)));
  return Euler(height, 180 + Lerp(32.f, -32.f, share), 0) * kForward;
}

}  // namespace

void SunArc::OnLateFrame() {
  const float time = clock->timeOfDay;
  environment->day = Mix(Mix(kMorning, Daylight(), SmoothStep(5, 9, time)), kEvening, SmoothStep(16, 19, time));
  // Has to follow the blend, which replaces all of `day`, the direction included.
  environment->day.sunDirection = SunDirectionAt(time);
}

}  // namespace quillory
