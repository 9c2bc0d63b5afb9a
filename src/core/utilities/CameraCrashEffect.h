#pragma once

#include "engine/scene/Component.h"

namespace quillory {

/// Tumbles and shakes its object, as a camera that is knocked flying.
class CameraCrashEffect : public Component {
 public:
  float tumbleDuration = 1.5f;  ///< Seconds.
  float tumbleSpeed = 720;      ///< Degrees a second.
  float shakeIntensity = 0.1f;  ///< Metres a frame at most.

  void PlayCrash() { crash.Restart(*this, Tumble()); }

 private:
  Routine Tumble();

  RoutineSlot crash;
};

}  // namespace quillory
