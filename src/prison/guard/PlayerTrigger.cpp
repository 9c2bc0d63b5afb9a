/*
 * Leaving either tagged volume updates the shared safe-zone flag, which PlayerBoundsChecker reads
 * before it arrests.
 */
#include "prison/guard/PlayerTrigger.h"

#include "core/state/GameConstants.h"

namespace quillory {

void PlayerTrigger::OnTriggerExit(Collider& other) {
  const std::string& tag = other.object.tag;
  if (tag != "SafeZoneEnter" && tag != "SafeZoneExit") return;
  isInSafeZone = tag == "SafeZoneEnter";
  GameConstants::isInSafeZone = isInSafeZone;
}

}  // namespace quillory
