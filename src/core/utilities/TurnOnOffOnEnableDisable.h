#pragma once

#include "engine/scene/Component.h"

namespace quillory {

/// Shows or hides another object along with its own.
class TurnOnOffOnEnableDisable : public Component {
 public:
  Ref<SceneObject> object_;
  bool useOnEnable = false;
  bool onEnableState = false;
  bool useOnDisable = false;
  bool onDisableState = false;
  bool useDelay = false;
  int delayTime = 0;  ///< Real milliseconds. A switch that is waiting is never cancelled.

 private:
  void OnEnable() override;
  void OnDisable() override;

  Task Switch(bool state);
};

}  // namespace quillory
