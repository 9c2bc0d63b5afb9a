/*
 * Shows the carried and maximum amounts from the preferences, and passes a press on to the
 * manager.
 */
#include "prison/consumables/UseablesBtn.h"

#include <fmt/format.h>

#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "engine/text/Label.h"
#include "prison/consumables/UseablesManager.h"

namespace quillory {

void UseablesBtn::OnStart() {
  // Keeps the label right when the amount changes elsewhere, as after a purchase.
  EventManager::OnUpdateUI.Subscribe(*this, &UseablesBtn::UpdateUI);
  UpdateUI();
}

void UseablesBtn::UpdateUI() {
  // The amounts go by `useableType` but a press goes by `index`, so both must mean the same kind.
  tmpText->SetText(fmt::format("{} / {}", PrefsManager::GetCurrentUseableAmount(useableType),
                               PrefsManager::GetMaxUseableAmount(useableType)));
}

void UseablesBtn::OnPressed() {
  if (ReferenceManager::Instance) {
    Registry().UICanvases->VibrateAndSoundBttn(false);  // Using one makes its own sound.
    Registry().UseableManager->UseIt(index);
  }
  UpdateUI();
}

}  // namespace quillory
