/*
 * Holds the card table's rules and ring geometry as free functions that keep no state. Those that
 * need chance take the caller's random stream, and it is the only thing they change.
 */
#include "minigames/cards/CardRules.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"

namespace quillory {
namespace {

constexpr float kSpinDegreesPerSecond = 180;

}  // namespace

TrickWinner TrickWinnerOf(int playerRank, int opponentRank) {
  if (playerRank > opponentRank) return TrickWinner::Player;
  if (opponentRank > playerRank) return TrickWinner::Opponent;
  return TrickWinner::Nobody;
}

CardResult ResultOf(int playerPoints, int opponentPoints) {
  if (playerPoints > opponentPoints) return CardResult::Won;
  if (playerPoints < opponentPoints) return CardResult::Lost;
  return CardResult::Draw;
}

std::string PointText(int points) { return "0" + std::to_string(points); }

int UsableCardCount(int totalCardCount, int suitSize) {
  // The inner max keeps the upper bound from falling below 0, which std::clamp requires. Asking
  // for 11 cards of a 13-card suit gives 11, then 10 once the odd card is dropped.
  const int usable = std::clamp(totalCardCount, 0, std::max(suitSize, 0));
  return usable - usable % 2;
}

CardType DrawSuit(RandomStream& random) { return static_cast<CardType>(random.Range(0, 3)); }

std::vector<int> DrawDeckOrder(RandomStream& random, int count) {
  std::vector<int> selected;
  for (int k = 0; k < count; ++k) {
    // The upper bound is exclusive, so some index is still free on each pass and the redraw can
    // end.
    int index = random.Range(0, count);
    while (std::ranges::find(selected, index) != selected.end()) index = random.Range(0, count);
    selected.push_back(index);
  }
  return selected;
}

Vec3 RingOffset(float degrees, float radius) {
  const float angle = Radians(degrees);
  return {std::cos(angle) * radius, 0, std::sin(angle) * radius};
}

Vec3 SpreadOffset(int i, int count, float radius) {
  return RingOffset(360.f / static_cast<float>(count) * static_cast<float>(i), radius);
}

float SpinAngle(float elapsed, int i, int count) {
  // Half a second in, card 1 of 4 stands at 90 + 90 = 180 degrees.
  return elapsed * kSpinDegreesPerSecond + 360.f / static_cast<float>(count) * static_cast<float>(i);
}

}  // namespace quillory
