/*
 * Turns an energy value and the stored maximum into one label text; the public calls differ only
 * in whose value they pass.
 */
#include "prison/energy/EnergyDisplayController.h"

#include <fmt/format.h>

#include "core/prefs/PrefsManager.h"
#include "engine/text/Label.h"

namespace quillory {

void EnergyDisplayController::ShowEnergy() const { Show(PrefsManager::currentEnergy); }

void EnergyDisplayController::Show(float energy) const {
  allEnergyDisplay->SetText(fmt::format("{} / {}", energy, PrefsManager::maxEnergy.Get()));
}

}  // namespace quillory
