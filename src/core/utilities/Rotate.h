#pragma once

#include "engine/scene/Component.h"

namespace quillory {

/// Spins its object about the vertical, tilted as it was at the start.
class Rotate : public Component {
 private:
  static constexpr float kDegreesPerSecond = 100;

  void OnStart() override { startRotation = transform.Rotation(); }
  void OnFrame() override {
    yaw = Repeat(yaw + kDegreesPerSecond * Time::Delta(), 360);
    transform.SetRotation(AngleAxis(yaw, kUp) * startRotation);
  }

  Quat startRotation;
  float yaw = 0;
};

}  // namespace quillory
