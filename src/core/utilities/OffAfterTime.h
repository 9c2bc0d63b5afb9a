#pragma once

#include "engine/scene/Component.h"

namespace quillory {

/// Hides its object a while after each time that it is shown.
class OffAfterTime : public Component {
 public:
  float offTime = 0;  ///< Seconds.

 private:
  void OnEnable() override { wait.Restart(*this, HideLater()); }

  Routine HideLater() {
    co_await Seconds(offTime);
    object.SetActive(false);
  }

  RoutineSlot wait;
};

}  // namespace quillory
