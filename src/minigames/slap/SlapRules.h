#pragma once

#include "core/state/Difficulty.h"

namespace quillory {

/// Where the needle scores what, measured on its x from the middle of the bar.
struct SlapZones {
  float minaverageScorePos = -30;  ///< Between these two, both included, a slap is perfect.
  float maxaverageScorePos = 30;
  float minbelowScorePos = -275;  ///< Beyond these two it is weak; between them and the middle, average.
  float maxbelowScorePos = 275;
  int perfectScore = 75;
  int averageScore = 50;
  int belowScore = 25;
};

/// Where the inmate sends the needle, by how hard the stake made him.
struct SlapTargets {
  float perfect = -1;
  float minaverage = -136;
  float maxaverage = 136;
  float minlow = -350;
  float maxlow = 350;
};

/// The damage of a slap with the needle at `x`.
int SlapDamage(float x, const SlapZones& zones);
/// The inmate's aim: a hard one hits the middle, the others one of their two spots, the upper one when `upper`.
float SlapTarget(Difficulty difficulty, bool upper, const SlapTargets& targets);
/// What is left of a health after a blow; never below 0.
int HealthAfter(int health, int damage);

}  // namespace quillory
