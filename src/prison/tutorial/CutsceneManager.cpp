/*
 * Plays the intro of a new game: Begin puts the HUD and the listed objects away, and End brings
 * them back initialDelay later.
 */
#include "prison/tutorial/CutsceneManager.h"

#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "prison/guard/PlayerCellDoor.h"

namespace quillory {

void CutsceneManager::OnStart() {
  // Either progress in the chain or the stored mark is enough to skip the intro.
  if (PrefsManager::currentObjective > 0 || PrefsManager::isFirstTimeCutscene != 0) return;
  Begin();
  CallAfter("EndCutscene", initialDelay, [this] { End(); });
}

void CutsceneManager::Begin() const {
  playerCellDoor->OpenDoor(false, false);
  ShowObjects(false);
  Registry().UICanvases->SetCanvases(false);
  tutorialObj->SetActive(false);
  cutsceneObj->SetActive(true);
}

void CutsceneManager::End() const {
  // Stored at the end, so an intro broken off half way plays again at the next start.
  PrefsManager::isFirstTimeCutscene = 1;
  ShowObjects(true);
  Registry().UICanvases->SetCanvases(true);
  tutorialObj->SetActive(true);
  cutsceneObj->SetActive(false);
}

void CutsceneManager::ShowObjects(bool shown) const {
  for (const Ref<SceneObject>& each : objectsToOff) each->SetActive(shown);
}

}  // namespace quillory
