/*
 * Shows a smoothed frame time and steps the time scale.
 */
#include "core/utilities/FPSDisplay.h"

#include <fmt/format.h>

#include "engine/platform/NumberFormat.h"
#include "engine/text/Label.h"

namespace quillory {

void FPSDisplay::OnFrame() {
  // Moves a tenth of the way to the newest frame: from 0, a 20 ms frame gives 2 ms.
  smoothedSeconds = Lerp(smoothedSeconds, Time::UnscaledDelta(), 0.1f);
  fpsText->SetText(fmt::format("{} ms ({} fps)", NumberFormat::Fixed(smoothedSeconds * 1000, 1),
                               NumberFormat::Fixed(1 / smoothedSeconds, 0)));
}

void FPSDisplay::RaiseTimeScale(float step, float limit) const {
  const float raised = Time::Scale() + step;
  // With step 1 and limit 3, a scale of 3 goes to 1.
  const float scale = raised > limit ? 1 : raised;
  Time::SetScale(scale);
  timeScaleTxt->SetText(NumberFormat::Significant(scale, 6));
}

}  // namespace quillory
