/*
 * Adds the energy rules and their display to the scene, then records them in the registry, whose
 * UICanvases must already be set.
 */
#include "scenes/gameplay/wiring/Energy.h"

#include "core/panels/UICanvases.h"
#include "engine/text/Label.h"
#include "prison/energy/EnergyDisplayController.h"
#include "scenes/gameplay/panels/OutOfEnergyPanel.h"
#include "scenes/gameplay/tables/EnergyTable.h"

namespace quillory {

void BuildEnergy(SceneObject& root, ReferenceManager& registry, Label& barText) {
  auto& energy = root.AddChild("EnergyRules").Add<EnergyManager>();
  energy.energyLevels.assign(kEnergyLevels.begin(), kEnergyLevels.end());
  registry.EnergyManager = energy;
  registry.EnergyDisplayController = energy.object.Add<EnergyDisplayController>();
  registry.EnergyDisplayController->allEnergyDisplay = barText;
  // The panel gets the price from the rules themselves, so the two start out equal.
  registry.UICanvases->outOfEnergyUICanvas = BuildOutOfEnergyPanel(root, energy.restoreEnergyPrice);
}

}  // namespace quillory
