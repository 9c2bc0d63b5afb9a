#pragma once

#include "engine/scene/Component.h"

namespace quillory {

/// Ticks at three rates. Each event tells the seconds since it was last raised.
class CustomUpdate : public Component {
 public:
  static inline AppWide<Event<float>> OnUpdate;
  static inline AppWide<Event<float>> OnTenHz;
  static inline AppWide<Event<float>> OnOneHz;

 private:
  void OnFrame() override;

  float sinceTenHz = 0;
  float sinceOneHz = 0;
};

}  // namespace quillory
