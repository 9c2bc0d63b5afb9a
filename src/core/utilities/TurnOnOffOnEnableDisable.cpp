/*
 * Starts a separate task for each enable or disable whose flag is set.
 */
#include "core/utilities/TurnOnOffOnEnableDisable.h"

namespace quillory {

void TurnOnOffOnEnableDisable::OnEnable() {
  if (useOnEnable) StartTask(Switch(onEnableState));
}

void TurnOnOffOnEnableDisable::OnDisable() {
  if (useOnDisable) StartTask(Switch(onDisableState));
}

Task TurnOnOffOnEnableDisable::Switch(bool state) {
  if (useDelay) co_await Milliseconds(delayTime);
  // Tested after the delay, during which the object may have gone.
  if (object_) object_->SetActive(state);
}

}  // namespace quillory
