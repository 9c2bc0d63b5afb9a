#pragma once

#include "core/prefs/PrefsManager.h"
#include "engine/storage/Preferences.h"

namespace quillory {

/// For `AppTest::PreparePreferences`: a little after noon, in the middle of lunch with its countdown run out, cells
/// and hall open and the first lunch's cards and guide behind the player.
inline void ServeLunch(Preferences& prefs) {
  prefs.SetFloat(PrefsManager::timeOfDay.key, 12.1f);
  prefs.SetInt(PrefsManager::isLunchActive.key, 1);
  prefs.SetInt(PrefsManager::isFirstTime.key, 1);
  for (const auto& shown : {PrefsManager::isLunchCardsShown.key, PrefsManager::isMeetTheBossCardsShown.key,
                            PrefsManager::isLunchDirLineShown.key}) {
    prefs.SetInt(shown, 1);
  }
}

}  // namespace quillory
