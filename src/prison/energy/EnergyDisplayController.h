#pragma once

#include "engine/scene/Component.h"

namespace quillory {

class Label;

/// The figures on the energy bar: "37 / 50".
class EnergyDisplayController : public Component {
 public:
  Link<Label> allEnergyDisplay;

  void ShowEnergy() const;
  /// Shows `energy` in place of what the player has.
  void UpdateEnergy(int energy) const { Show(static_cast<float>(energy)); }

 private:
  void OnStart() override { ShowEnergy(); }
  void Show(float energy) const;
};

}  // namespace quillory
