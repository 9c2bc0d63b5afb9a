#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace quillory {

/// Something that the player has thrown. Beside its body, it hears every bump.
class Useables : public Component, public CollisionListener {
 public:
  float destroyTime = 0;  ///< Seconds; each kind says what they count.

  /// It hit something.
  virtual void OnImpact() {}

 private:
  void OnCollisionEnter(const Collision& /*collision*/) override { OnImpact(); }
};

}  // namespace quillory
