#include "prison/boss/LunchHallOpen.h"

#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "prison/lunch/LunchManager.h"

namespace quillory {

bool IsLunchHallOpen() {
  if (PrefsManager::isLunchActive != 1) return false;
  // Where no lunch manager runs, nothing counts down to lunch.
  const Ref<LunchManager>& lunch = Registry().LunchManager;
  return !lunch || !lunch->isLunchTimerActive();
}

}  // namespace quillory
