/*
 * Writes an amount to its labels, waits, then has the derived class work out the change and pass
 * it to Flash, which shows the indicator and schedules its hiding.
 */
#include "core/money/MoneyDisplay.h"

#include "engine/text/Label.h"

namespace quillory {
namespace {

constexpr float kFlashDelay = 0.5f;    ///< Seconds of real time.
constexpr float kFlashSeconds = 1.2f;  ///< Game time.

}  // namespace

void MoneyDisplay::WriteAmount(const std::vector<Ref<Label>>& labels, const std::string& amount, bool hasUpdated) {
  for (const auto& label : labels) label->SetText(amount);
  if (hasUpdated) StartRoutine(ShowChangeSoon());
}

Routine MoneyDisplay::ShowChangeSoon() {
  co_await NextFrame();
  co_await RealSeconds(kFlashDelay);
  ShowChange();
}

void MoneyDisplay::Flash(SceneObject& indicator, Label& label, float change, const std::string& digits) {
  // Drops the pending hide of an earlier flash, which would otherwise cut this one short.
  CancelAllCalls();
  DisableInd();
  if (change == 0) return;

  label.color = change > 0 ? greenColor : redColor;
  // Negative digits already carry their sign.
  label.SetText(change > 0 ? "+" + digits : digits);
  indicator.SetActive(true);
  CallAfter("DisableInd", kFlashSeconds, [this] { DisableInd(); });
}

}  // namespace quillory
