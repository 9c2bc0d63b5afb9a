#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "minigames/cards/CardsSO.h"

namespace quillory {

class RandomStream;

enum class TrickWinner { Player, Opponent, Nobody };
enum class CardResult { Won, Lost, Draw };

/// Whether card `k` of the deal goes to the inmate: the even ones do, the odd ones are the player's.
constexpr bool IsDealtToOpponent(int k) { return k % 2 == 0; }
/// The higher rank takes the trick; equal ranks take nothing.
TrickWinner TrickWinnerOf(int playerRank, int opponentRank);
/// More points win the stake, fewer lose it, equal points are a draw.
CardResult ResultOf(int playerPoints, int opponentPoints);
/// A points label: "0" and the count, so 3 reads 03 and 10 reads 010.
std::string PointText(int points);
/// The cards that a deal can use: no more than the suit has, and an even number so that both hands are alike and
/// neither runs out before the other.
int UsableCardCount(int totalCardCount, int suitSize);
/// The suit of a game: Clubs, Diamonds or Hearts, never Spades.
CardType DrawSuit(RandomStream& random);
/// The catalogue indices 0 to `count` - 1 in a random order, each drawn until it is not yet taken.
std::vector<int> DrawDeckOrder(RandomStream& random, int count);

/// The way from the middle of a ring of `radius` to its point at `degrees`, round the vertical from +x towards +z.
Vec3 RingOffset(float degrees, float radius);
/// Where card `i` of `count` lies once spread in a ring of `radius` round the deck, from its start.
Vec3 SpreadOffset(int i, int count, float radius);
/// The angle in degrees of card `i` of `count` on the spinning ring, `elapsed` seconds into the spin.
float SpinAngle(float elapsed, int i, int count);

}  // namespace quillory
