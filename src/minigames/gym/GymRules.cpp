/*
 * Works out which ring scales are a hit and writes out the energy gained.
 */
#include "minigames/gym/GymRules.h"

namespace quillory {
namespace {

// Far smaller than the default tolerance of 0.05, so it absorbs little more than rounding.
constexpr float kSlack = 1e-5f;

}  // namespace

bool HitWindow::Holds(float scale) const {
  return scoreGreaterThan - kSlack <= scale && scale <= scoreLessThan + kSlack;
}

HitWindow WindowAround(float goalScale, float tolerance) { return {goalScale - tolerance, goalScale + tolerance}; }

std::string EnergyGainedText(int gain) { return "+0" + std::to_string(gain); }

}  // namespace quillory
