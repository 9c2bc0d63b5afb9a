#pragma once

#include <string>

#include "prison/outcome/BoardCanvas.h"

namespace quillory {

class Label;

/// The player's numbers as they stand.
class StatsUICanvas : public BoardCanvas {
 public:
  StatsUICanvas() : BoardCanvas("Stats_Closed") {}

  Link<Label> diggingPower;
  Link<Label> maxEnergy;
  Link<Label> currentEnergy;
  Link<Label> agility;
  Link<Label> backpackCapacity;
  Link<Label> prisonRespect;

  void Init();

  /// Without a decimal point when it has no fraction: "50", "62.5".
  static std::string StatText(float value);
};

}  // namespace quillory
