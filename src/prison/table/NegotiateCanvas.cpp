/*
 * Lets the player raise the price of the table's items with a slider and pay cash for going above
 * the usual offer. Init sets the range and the starting price, each slider change works out the
 * cost anew, and OnSellClicked charges it, closes the panel, stores the price and tells the guard.
 * Time stands still from OnEnable until the sale or OnDisable, whichever comes first.
 */
#include "prison/table/NegotiateCanvas.h"

#include <fmt/format.h>

#include "core/hints/HintCanvas.h"
#include "core/panels/UICanvas.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "core/state/GameConstants.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "prison/guard/GuardManager.h"
#include "prison/table/TableManager.h"
#include "services/ads/AdBreaksController.h"
#include "services/ads/AdsManager.h"
#include "services/reporting/Reports.h"

namespace quillory {
namespace {

constexpr float kOfferFactor = 1.333f;     ///< The usual offer, against the items' worth.
constexpr float kTissuesPerDollar = 6.5f;  ///< Between the usual offer and the highest price, for each dollar it costs.

/// How far `price` has come from the usual offer towards the highest price.
float Progress(int price, int baseline, int maximum) {
  // Needs maximum above baseline, or it divides by zero; the callers see to that.
  return static_cast<float>(price - baseline) / static_cast<float>(maximum - baseline);
}

int MostCost(int baseline, int maximum) {
  // Items worth 100 have a baseline of 133 and a maximum of 200: 67 / 6.5 is 10.3, rounded up to
  // 11 cash.
  return CeilToInt(static_cast<float>(maximum - baseline) / kTissuesPerDollar);
}

}  // namespace

int NegotiateCanvas::Baseline(int value) { return RoundToInt(static_cast<float>(value) * kOfferFactor); }

int NegotiateCanvas::CalculateNegotiationCost(int price, int baseline, int maximum) {
  // When baseline and maximum are equal, one of these two returns takes every price, so Progress
  // is not reached.
  if (price <= baseline) return 0;
  if (price >= maximum) return MostCost(baseline, maximum);
  // With baseline 133 and maximum 200, a price of 160 is 27 / 67 of the way, and 0.403 * 11 = 4.4
  // rounds down to 4.
  return FloorToInt(Progress(price, baseline, maximum) * static_cast<float>(MostCost(baseline, maximum)));
}

bool NegotiateCanvas::IsOpen() const { return uiCanvas->object.IsActiveSelf(); }

void NegotiateCanvas::OnStart() {
  negotiateSlider->onValueChanged.Subscribe(*this, &NegotiateCanvas::OnSliderValueChanged);
  sellButton->onClick.Subscribe(*this, &NegotiateCanvas::OnSellClicked);
}

void NegotiateCanvas::OnEnable() {
  isPausing = true;
  Time::SetScale(0);
}

// Whoever closes the panel, play goes on.
void NegotiateCanvas::OnDisable() { ResumePlay(); }

void NegotiateCanvas::ResumePlay() {
  // The flag lets each pause be lifted once. After a sale, OnDisable finds it cleared and leaves
  // alone a time scale that something else may have set since.
  if (std::exchange(isPausing, false)) Time::SetScale(1);
}

void NegotiateCanvas::Init(int value) {
  GameConstants::negotiationInProgress = true;
  minSellValue = value;
  maxSellValue = 2 * value;
  minValueTxt->SetText(std::to_string(minSellValue));
  maxValueTxt->SetText(std::to_string(maxSellValue));
  // The slider starts here, where the price is free. Moving below it lowers the price but saves
  // nothing.
  costBaseline = Baseline(value);
  defaultSellValue = costBaseline;
  GameConstants::initialItemsSaleValue = costBaseline;
  sellValue = costBaseline;
  currentValueTxt->SetText(std::to_string(sellValue));
  ShowCost();
  // The slider speaks while it is set up: what it says then is not the player's.
  isOnceSlider = false;
  negotiateSlider->SetRange(static_cast<float>(minSellValue), static_cast<float>(maxSellValue));
  negotiateSlider->SetValue(static_cast<float>(costBaseline));
  // The first sound is measured from where the slider really stands after its setup.
  lastSliderValue = negotiateSlider->Value();
  isOnceSlider = true;
  ReportDesignEvent("NegotiatePanel_Opened");
}

void NegotiateCanvas::OnSliderValueChanged(float value) {
  if (!isOnceSlider) return;
  sellValue = RoundToInt(value);
  currentValueTxt->SetText(std::to_string(sellValue));
  ShowCost();
  // The last value stays until a sound plays, so small moves add up: at a threshold of 0.5, two
  // steps of 0.3 the same way sound once, on the second.
  if (std::abs(value - lastSliderValue) < sfxPlayThreshold) return;
  Registry().SoundManager->PlayPriceSlider();
  lastSliderValue = value;
}

void NegotiateCanvas::ShowCost() {
  // A value of 0 makes baseline and maximum both 0, and the division would have no result.
  progress = maxSellValue > costBaseline ? Progress(sellValue, costBaseline, maxSellValue) : 0;
  totalCost = MostCost(costBaseline, maxSellValue);
  currentCost = cost = CalculateNegotiationCost(sellValue, costBaseline, maxSellValue);
  currentCostTxt->SetText(fmt::format("<sprite=1> {}", currentCost));
  currentCostTxt->color = PrefsManager::playerCash < static_cast<float>(currentCost) ? redColor : greenColor;
}

void NegotiateCanvas::OnSellClicked() {
  UICanvases& canvases = *Registry().UICanvases;
  canvases.VibrateAndSoundBttn(true);
  // Cash equal to the cost is enough. A refusal leaves the panel open and time stopped, so the
  // player can pick a lower price.
  if (PrefsManager::playerCash < static_cast<float>(currentCost)) {
    canvases.hintCanvas->ShowWarningHint(haveLowThanCostStr, true, true);
    return;
  }
  PrefsManager::playerCash -= static_cast<float>(currentCost);
  ReportSpend(currentCost, Money::Cash, "NegotiateCost");

  canvases.NewCanvasState(*uiCanvas, false, true, false);
  // Done here and not left to OnDisable, so that time runs again before the guard and the ad get
  // their turn.
  ResumePlay();
  GameConstants::itemsSaleValue = sellValue;
  PrefsManager::lastItemsSellValue = sellValue;
  if (PrefsManager::tutorialCompleted == 0) Registry().TableManager->ClearTable();
  if (const Ref<GuardManager>& guard = Registry().GuardManager) guard->OnSellDone();
  EventManager::CheckProgression(Objectives::Guard);
  if (AdsManager::Instance) AdsManager::Instance->adBreaksController->ShowDirectNegotiateAd_ResetTimer();
  ReportDesignEvent("SellDone");
  ReportDesignEvent(fmt::format("SellDone_{}", sellValue));
  ReportDesignEvent("NegotiatePanel_Closed");
}

}  // namespace quillory
