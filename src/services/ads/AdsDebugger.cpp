/*
 * Writes the ad-break timer, to two decimals, and the shared interval into two labels at each
 * step, and shows or hides the whole panel or its inner part.
 */
#include "services/ads/AdsDebugger.h"

#include <fmt/format.h>

#include "engine/text/Label.h"
#include "services/ads/AdBreaksController.h"
#include "services/ads/AdsManager.h"

namespace quillory {

void AdsDebugger::OnStep() {
  timerText->SetText(fmt::format("{:.2f}", adBreaks->timeSinceLastAd));
  thresholdText->SetText(fmt::format("{}", AdsManager::adShowTimerThreshold.Get()));
}

void AdsDebugger::ToggleDebug() const { innerPanel->SetActive(!innerPanel->IsActiveSelf()); }

void AdsDebugger::SetDebugCanvas(bool shown) const { panel->SetActive(shown); }

}  // namespace quillory
