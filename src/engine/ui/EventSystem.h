#pragma once

#include "engine/scene/Component.h"

namespace quillory {

/// Hiding its object freezes the interface and the movement keys, and releases whatever was held.
/// A scene without one is never frozen.
class EventSystem : public Component {
 public:
  static bool IsFrozen();

  EventSystem();
};

}  // namespace quillory
