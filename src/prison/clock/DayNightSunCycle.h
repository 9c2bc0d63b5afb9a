#pragma once

#include "engine/scene/Component.h"

namespace quillory {

class DayManager;
class Environment;

/// Blends the sky and its light between day and night by the game's clock.
class DayNightSunCycle : public Component {
 public:
  Link<DayManager> dayManager;
  Ref<Environment> skyboxMaterial;  ///< It holds both skies.
  float dawnStart = 5;              ///< Game hours, these four.
  float dawnEnd = 7;
  float duskStart = 18;
  float duskEnd = 21;
  float monitorInterval = 0.25f;  ///< Real seconds between looks at the clock outside dawn and dusk.
  float blendFactor = 0;          ///< 0 is day and 1 is night.

  /// Jumps to the clock's time, and follows it from there.
  void InitializeCycle() { driver.Restart(*this, Drive()); }
  float BlendAt(float timeOfDay) const;

 private:
  void OnDisable() override;

  Routine Drive();
  void SetBlend(float blend);

  RoutineSlot driver;
};

}  // namespace quillory
