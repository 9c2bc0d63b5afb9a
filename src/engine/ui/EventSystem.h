#pragma once

#include "engine/scene/Component.h"

namespace quillory {

/// Hiding its object freezes the interface and the movement keys, and releases whatever was held.
/// A scene without one is never frozen.
class EventSystem : public Component {
 public:
  /// Whoever is being typed into; meanwhile the keys do not move the player.
  static inline AppWide<Ref<Component>> keyboardOwner;

  static bool IsFrozen();

  EventSystem();
};

}  // namespace quillory
