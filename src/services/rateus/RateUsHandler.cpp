/*
 * Runs the rate-us panel from opening to answer. OnEnable stops game time and hides the listed
 * objects; FillImage or OnClosePressed then takes a single answer, guarded by isAnswered. Both end
 * in OnRateOrClosePanel, which records the answer, closes the panel, reports it and lets time run
 * again.
 */
#include "services/rateus/RateUsHandler.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/panels/UICanvas.h"
#include "core/panels/UICanvases.h"
#include "engine/platform/Device.h"
#include "services/rateus/RateUsManager.h"
#include "services/reporting/Reports.h"

namespace quillory {
namespace {

constexpr int kStars = 5;
// Four of five stars: a fill of 0.8 starts the review, 0.6 does not.
constexpr float kReviewFill = 0.8f;
constexpr float kAnswerDelay = 0.45f;

}  // namespace

int RateUsHandler::StarsFor(float fill) {
  // 0.6f * 5 is a little over 3, which must not light a fourth star.
  return std::clamp(static_cast<int>(std::ceil(fill * kStars - 1e-4f)), 0, kStars);
}

std::string RateUsHandler::StarsText(float fill) {
  std::string text = fmt::format("{:.7g}", fill * kStars);
  if (const size_t point = text.find('.'); point != std::string::npos) {
    text.replace(point, 1, Device::Current().decimalSeparator);
  }
  return text;
}

void RateUsHandler::OnEnable() {
  // Cleared on each opening, or a panel shown again would ignore its buttons.
  isAnswered = false;
  Time::SetScale(0);
  for (const Ref<SceneObject>& hidden : ToHideOnEnableObjects) {
    if (hidden) hidden->SetActive(false);
  }
  if (UICanvases::Instance()) UICanvases::Instance()->NewCanvasState(*ratePanelUICanvas, true, true, false);
}

void RateUsHandler::OnDisable() {
  for (const Ref<SceneObject>& hidden : ToHideOnEnableObjects) {
    if (hidden) hidden->SetActive(true);
  }
}

void RateUsHandler::FillImage(float fill) {
  if (const Ref<UICanvases> canvases = UICanvases::Instance()) canvases->VibrateAndSoundBttn(true);
  if (isAnswered) return;
  isAnswered = true;
  rateValue = StarsFor(fill);
  for (size_t star = 0; star < AllStars.size(); ++star) {
    if (AllStars[star]) AllStars[star]->SetActive(static_cast<int>(star) < rateValue);
  }
  StartRoutine(Rate(fill));
}

Routine RateUsHandler::Rate(float fill) {
  if (Hand) Hand->SetActive(false);
  // Must wait in real time, as OnEnable has set the time scale to 0.
  co_await RealSeconds(kAnswerDelay);
  if (fill >= kReviewFill) {
    // Showing the object is what starts the review, through ReviewManger::OnStart. A fill of 0.8
    // reports RateUs_Native_Opened and then RateUs_Stars_4.
    if (ReviewObject) ReviewObject->SetActive(true);
    ReportDesignEvent("RateUs_Native_Opened");
  }
  OnRateOrClosePanel(fill, "RateUs_Stars_");
}

void RateUsHandler::OnClosePressed() {
  if (const Ref<UICanvases> canvases = UICanvases::Instance()) canvases->VibrateAndSoundBttn(true);
  if (isAnswered) return;
  isAnswered = true;
  OnRateOrClosePanel(0, "RateUs_Closed_Stars_");
}

void RateUsHandler::OnRateOrClosePanel(float fill, std::string_view eventPrefix) {
  // Writing the value makes the preference exist, which is what RateUsManager and RateUsCaller
  // test before they offer the panel again.
  RateUsManager::rateUsShown = 1;
  if (UICanvases::Instance()) {
    UICanvases::Instance()->NewCanvasState(*ratePanelUICanvas, false, true, false);
  } else {
    ratePanelUICanvas->object.SetActive(false);
  }
  ReportDesignEvent(fmt::format("{}{}", eventPrefix, StarsText(fill)));
  Time::SetScale(1);
}

}  // namespace quillory
