#include "scenes/gameplay/wiring/Managers.h"

#include "core/GameManager.h"
#include "core/prefs/PrefsManager.h"
#include "core/save/SaveData.h"
#include "core/sound/SoundManager.h"
#include "scenes/gameplay/wiring/Sounds.h"

namespace quillory {

void AddPreferences(SceneObject& managers) {
  auto& prefs = managers.Add<PrefsManager>();
  prefs.saveData = managers.Add<SaveData>();
  prefs.defaultLookSensitivity = 180;
  // Enough for the cook's dearest refill, which the tutorial has a new player buy before his first sale.
  prefs.initialCurrency = 15;
}

ReferenceManager& BuildManagers(SceneObject& root) {
  SceneObject& managers = root.AddChild("Managers");
  // The preferences wake ahead of the registry, so that the first-run money is not flashed on the HUD as a gain.
  AddPreferences(managers);
  auto& registry = managers.Add<ReferenceManager>();
  registry.GameManager = managers.Add<GameManager>();
  registry.SoundManager = BuildSounds(managers);
  return registry;
}

}  // namespace quillory
