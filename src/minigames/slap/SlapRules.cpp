/*
 * Holds the duel's arithmetic as functions of their arguments alone, so that the same scoring
 * serves both sides.
 */
#include "minigames/slap/SlapRules.h"

#include <algorithm>

namespace quillory {

int SlapDamage(float x, const SlapZones& zones) {
  // The zones lie inside one another, so the outer one is tested first. With the defaults 300 is
  // weak, 100 average and 30 still perfect.
  if (x < zones.minbelowScorePos || x > zones.maxbelowScorePos) return zones.belowScore;
  if (x < zones.minaverageScorePos || x > zones.maxaverageScorePos) return zones.averageScore;
  return zones.perfectScore;
}

float SlapTarget(Difficulty difficulty, bool upper, const SlapTargets& targets) {
  switch (difficulty) {
    case Difficulty::Hard:
      return targets.perfect;
    case Difficulty::Medium:
      return upper ? targets.maxaverage : targets.minaverage;
    case Difficulty::Easy:
      break;
  }
  return upper ? targets.maxlow : targets.minlow;
}

int HealthAfter(int health, int damage) { return std::max(0, health - damage); }

}  // namespace quillory
