#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace quillory {

class ToggleSwitch;

/// Makes the switches below its object one choice.
class ToggleSwitchGroupManager : public Component {
 public:
  Ref<ToggleSwitch> initialToggleSwitch;  ///< Turned on at the start if none is on; when empty, the first is.
  bool allCanBeToggledOff = false;

  void RegisterToggleButtonToGroup(ToggleSwitch& toggle);
  void ToggleGroup(const ToggleSwitch& clicked);

 private:
  void OnWake() override;
  void OnStart() override;

  std::vector<Ref<ToggleSwitch>> toggleSwitches;
};

}  // namespace quillory
