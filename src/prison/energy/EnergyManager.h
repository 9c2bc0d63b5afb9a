#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace quillory {

/// One level of the energy upgrade.
struct EnergyLevels {
  int totalEnergy = 0;  ///< The maximum, before what the gym adds.
};

/// What digging costs and food gives back, and the bar that shows it.
class EnergyManager : public Component {
 public:
  int restoreEnergyPrice = 10;        ///< Cash.
  float energyFillerDuration = 0.5f;  ///< Unscaled seconds that the bar takes to follow a change.
  std::vector<EnergyLevels> energyLevels;

  /// From red through orange to green as `fill` goes from 0 to 1.
  static Color GetLerpedColor(float fill);

  // Three ways to a full bar: for cash, from an inmate, and after an ad.
  void RestoreEnergy();
  void RestoreEnergyAward();
  void RestoreEnergyOnAd();

  /// To the next level, if there is one.
  void UpgradeEnergy();
  /// Works the maximum out anew, and leaves the current energy as it is.
  void OnlySetEnergy();
  /// The same, and closes the out-of-energy panel.
  void SetEnergy();
  void SetEnergyUI() { routine.Restart(*this, MoveBar()); }

 private:
  void OnStart() override;
  void ConsumeEnergy(int amount);
  void GainEnergy(int amount);
  void ChangeTo(float energy);
  Routine MoveBar();

  float totalEnergy = 0;
  RoutineSlot routine;
};

}  // namespace quillory
