#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace quillory {

/// On the player: tells when he is in a safe zone, where the guard looks away. A doorway holds two thin volumes, the
/// inner one tagged "SafeZoneEnter" and the outer one "SafeZoneExit", and stepping out of one of them decides.
class PlayerTrigger : public Component, public TriggerListener {
 public:
  bool isInSafeZone = false;

 private:
  void OnTriggerExit(Collider& other) override;
};

}  // namespace quillory
