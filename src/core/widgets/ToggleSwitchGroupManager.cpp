/*
 * Collects the child switches on waking, so that the start can make sure one is on where the group
 * demands it. Later clicks arrive through ToggleGroup, which sets each member.
 */
#include "core/widgets/ToggleSwitchGroupManager.h"

#include "core/widgets/ToggleSwitch.h"

namespace quillory {

void ToggleSwitchGroupManager::OnWake() {
  for (ToggleSwitch* toggle : object.FindAllInChildren<ToggleSwitch>()) RegisterToggleButtonToGroup(*toggle);
}

void ToggleSwitchGroupManager::OnStart() {
  if (allCanBeToggledOff || toggleSwitches.empty()) return;
  if (std::ranges::any_of(toggleSwitches, [](const auto& toggle) { return toggle->CurrentValue; })) return;
  (initialToggleSwitch ? initialToggleSwitch : toggleSwitches.front())->ToggleByGroupManager(true);
}

void ToggleSwitchGroupManager::RegisterToggleButtonToGroup(ToggleSwitch& toggle) {
  // A switch registered twice is kept once.
  if (std::ranges::any_of(toggleSwitches, [&](const auto& known) { return known == &toggle; })) return;
  toggleSwitches.emplace_back(toggle);
  toggle.SetupForManager(*this);
}

void ToggleSwitchGroupManager::ToggleGroup(const ToggleSwitch& clicked) {
  // A lone switch has no alternative, so its click changes nothing.
  if (toggleSwitches.size() < 2) return;
  // Worked out before the loop, which may change the clicked switch's value. If all may not be
  // off, clicking the lit switch just sets it on again.
  const bool turnsAllOff = allCanBeToggledOff && clicked.CurrentValue;
  for (const auto& toggle : toggleSwitches) toggle->ToggleByGroupManager(!turnsAllOff && toggle == &clicked);
}

}  // namespace quillory
