/*
 * A routine reads the day manager's clock and sets the sky's blend from it, with no added wait
 * during dawn and dusk, when the blend changes, and at `monitorInterval` otherwise.
 */
#include "prison/clock/DayNightSunCycle.h"

#include "engine/render/Environment.h"
#include "prison/clock/DayManager.h"

namespace quillory {

float DayNightSunCycle::BlendAt(float timeOfDay) const {
  if (timeOfDay < dawnStart || timeOfDay > duskEnd) return 1;
  // Falls through dawn and rises through dusk: with dawn from 5 to 7, 6 gives 0.5, and with dusk
  // from 18 to 21, 19.5 gives 0.5.
  if (timeOfDay <= dawnEnd) return 1 - InverseLerp(dawnStart, dawnEnd, timeOfDay);
  return InverseLerp(duskStart, duskEnd, timeOfDay);
}

void DayNightSunCycle::OnDisable() {
  driver.Stop();
  SetBlend(0);
}

Routine DayNightSunCycle::Drive() {
  for (;;) {
    const float time = dayManager->timeOfDay;
    SetBlend(BlendAt(time));
    const bool isTwilight = (time >= dawnStart && time <= dawnEnd) || (time >= duskStart && time <= duskEnd);
    const float wait = isTwilight ? 0 : monitorInterval;
    co_await RealSeconds(wait);
  }
}

void DayNightSunCycle::SetBlend(float blend) {
  blendFactor = blend;
  if (skyboxMaterial) skyboxMaterial->blendFactor = blend;
}

}  // namespace quillory
