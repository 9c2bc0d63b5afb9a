#pragma once

#include "core/prefs/PrefsManager.h"
#include "engine/platform/Haptics.h"

namespace quillory {

/// A pulse, unless the player has switched them off.
inline void Vibrate(Impact impact) {
  if (PrefsManager::isHapticsOn == 1) Haptics::Current().Pulse(impact);
}

}  // namespace quillory
