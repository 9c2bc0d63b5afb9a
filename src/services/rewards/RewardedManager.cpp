/*
 * Hides the three pickups at the start, then shows those that the switches allow.
 */
#include "services/rewards/RewardedManager.h"

#include "core/prefs/PrefsManager.h"

namespace quillory {

void RewardedManager::OnStart() {
  // Activate3DRewards only ever shows, so a pickup whose switch is off stays hidden only because
  // of this step.
  for (SceneObject* pickup : {&*rewarded3DCash, &*rewarded3DCurrency, &*rewarded3DTool}) pickup->SetActive(false);
  Activate3DRewards();
}

void RewardedManager::Activate3DRewards() const {
  if (isOff || PrefsManager::tutorialCompleted == 0) return;
  if (isDebug || PrefsManager::is3DCashON == 1) rewarded3DCash->SetActive(true);
  if (isDebug || PrefsManager::is3DCurrencyON == 1) rewarded3DCurrency->SetActive(true);
  if (isDebug || PrefsManager::is3DToolON == 1) rewarded3DTool->SetActive(true);
}

}  // namespace quillory
