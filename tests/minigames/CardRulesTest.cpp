/*
 * Checks the rules of a card game as plain functions, from the deck and the deal through the
 * tricks to the result, along with the formulas that move the cards. Most tests run a table of
 * inputs and expected results through one function. The deck and suit tests draw from a seeded
 * random stream instead and check what must hold for every draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/math/Random.h"
#include "minigames/cards/CardRules.h"
#include "minigames/cards/CardTweens.h"

namespace quillory {
namespace {

TEST(CardRulesTest, TheHigherCardTakesTheTrickAndEqualRanksTakeNothing) {
  const struct {
    int player;
    int opponent;
    TrickWinner winner;
  } cases[] = {{14, 13, TrickWinner::Player},
               {2, 3, TrickWinner::Opponent},
               {11, 11, TrickWinner::Nobody},
               {3, 14, TrickWinner::Opponent},
               {10, 9, TrickWinner::Player}};
  for (const auto& [player, opponent, winner] : cases) {
    EXPECT_EQ(TrickWinnerOf(player, opponent), winner) << player << " against " << opponent;
  }
}

TEST(CardRulesTest, FivePlayedTricksScoreAndTheirPointsDecideTheStake) {
  // Whole deals as the table plays them: the points of each trick in turn, and what the points give.
  const struct {
    std::vector<std::pair<int, int>> tricks;  ///< The player's rank and the inmate's.
    int player;
    int opponent;
    CardResult result;
  } cases[] = {
      {{{14, 2}, {3, 4}, {9, 9}, {12, 5}, {6, 13}}, 2, 2, CardResult::Draw},  // one tie: 2 to 2
      {{{14, 2}, {5, 4}, {9, 8}, {12, 5}, {6, 13}}, 4, 1, CardResult::Won},
      {{{2, 14}, {3, 4}, {9, 10}, {12, 5}, {6, 6}}, 1, 3, CardResult::Lost},
      {{{7, 7}, {8, 8}}, 0, 0, CardResult::Draw},
  };
  // Scores each deal trick by trick, as a game would, so the two functions are tested together. In
  // the first deal 14 and 12 win for the player, 4 and 13 for the opponent, and the nines count
  // for nobody: 2 to 2.
  for (const auto& [tricks, player, opponent, result] : cases) {
    int playerPoints = 0;
    int opponentPoints = 0;
    for (const auto& [mine, his] : tricks) {
      const TrickWinner winner = TrickWinnerOf(mine, his);
      playerPoints += winner == TrickWinner::Player;
      opponentPoints += winner == TrickWinner::Opponent;
    }
    EXPECT_EQ(playerPoints, player);
    EXPECT_EQ(opponentPoints, opponent);
    EXPECT_EQ(ResultOf(playerPoints, opponentPoints), result) << player << " to " << opponent;
  }
}

TEST(CardRulesTest, APointsLabelIsAZeroAndTheCount) {
  const struct {
    int points;
    std::string text;
  } cases[] = {{0, "00"}, {3, "03"}, {6, "06"}, {10, "010"}};
  // The zero is put in front whatever the size of the number, so 10 becomes "010"; this is not
  // padding to two digits.
  for (const auto& [points, text] : cases) EXPECT_EQ(PointText(points), text);
}

TEST(CardRulesTest, TheEvenCardsOfTheDealGoToTheInmateAndTheOddOnesToThePlayer) {
  std::vector<int> opponent;
  std::vector<int> player;
  // The condition picks the list that each position joins, so none can land in both or in neither.
  for (int k = 0; k < 10; ++k) (IsDealtToOpponent(k) ? opponent : player).push_back(k);
  EXPECT_EQ(opponent, (std::vector{0, 2, 4, 6, 8}));
  EXPECT_EQ(player, (std::vector{1, 3, 5, 7, 9}));
}

TEST(CardRulesTest, ADealUsesAnEvenNumberOfCardsThatTheSuitHas) {
  const struct {
    int wanted;
    int suitSize;
    int usable;
  } cases[] = {{10, 13, 10}, {12, 13, 12}, {13, 13, 12}, {11, 13, 10},
               {20, 13, 12}, {14, 14, 14}, {4, 0, 0},    {-2, 13, 0}};
  // The wish is cut to the size of the suit, then rounded down to an even number so that both
  // sides get the same: 20 of 13 gives 13, then 12. A negative wish gives 0.
  for (const auto& [wanted, suitSize, usable] : cases) {
    EXPECT_EQ(UsableCardCount(wanted, suitSize), usable) << wanted << " of " << suitSize;
  }
}

TEST(CardRulesTest, TheDeckIsEveryIndexOnceInAnOrderThatChangesAndTheSuitIsNeverSpades) {
  RandomStream random(7);
  std::vector<int> first;
  bool isEverReordered = false;
  int suits[4] = {};
  for (int game = 0; game < 300; ++game) {
    std::vector<int> order = DrawDeckOrder(random, 12);
    if (first.empty()) first = order;
    // Compare before sorting, because the sort destroys the drawn order.
    isEverReordered = isEverReordered || order != first;
    std::ranges::sort(order);
    std::vector<int> all(12);
    std::iota(all.begin(), all.end(), 0);
    // Once sorted, a full deck must read 0 to 11; a missing or repeated card would show here.
    ASSERT_EQ(order, all);
    ++suits[static_cast<int>(DrawSuit(random))];
  }
  EXPECT_TRUE(isEverReordered);
  EXPECT_EQ(suits[static_cast<int>(CardType::Spades)], 0);
  for (const CardType suit : {CardType::Clubs, CardType::Diamonds, CardType::Hearts}) {
    // Three suits share 300 draws, about 100 each, so 70 leaves room for chance but catches a suit
    // that is clearly too rare.
    EXPECT_GT(suits[static_cast<int>(suit)], 70) << static_cast<int>(suit);
  }
  EXPECT_TRUE(DrawDeckOrder(random, 0).empty());
}

TEST(CardRulesTest, TheShuffleSpreadsTheCardsEvenlyRoundTheRingAndSpinsItHalfATurnASecond) {
  const struct {
    int i;
    int count;
    Vec3 offset;
  } spread[] = {{0, 4, {0.2f, 0, 0}}, {1, 4, {0, 0, 0.2f}}, {2, 4, {-0.2f, 0, 0}}, {3, 4, {0, 0, -0.2f}}};
  // Card i sits at i / count of a full turn, starting on the x axis and going towards z.
  for (const auto& [i, count, offset] : spread) {
    EXPECT_LT(Distance(SpreadOffset(i, count, 0.2f), offset), 1e-5f) << i;
  }
  EXPECT_FLOAT_EQ(SpinAngle(0, 3, 12), 90);
  EXPECT_FLOAT_EQ(SpinAngle(1, 0, 12), 180);
  // Half a second adds 90 degrees to card 6's own place, 6 / 12 of a turn or 180, which makes 270.
  EXPECT_FLOAT_EQ(SpinAngle(0.5f, 6, 12), 270);
}

TEST(CardRulesTest, ASlidCardDrawsBackOvershootsAndSettlesWhereItWasSent) {
  const struct {
    float time;
    float low;
    float high;
  } cases[] = {{0, 0, 0}, {0.1f, -0.1f, -0.01f}, {0.5f, 0.5f, 0.5f}, {0.9f, 1.01f, 1.1f}, {1, 1, 1}, {2, 1, 1}};
  // Where low equals high the value is fixed: 0 at the start, 0.5 halfway, and 1 from the end
  // onwards, even at time 2. In between, the curve must dip below 0 and rise above 1. The small
  // margin allows for rounding.
  for (const auto& [time, low, high] : cases) {
    EXPECT_GE(InOutBack(time), low - 1e-6f) << time;
    EXPECT_LE(InOutBack(time), high + 1e-6f) << time;
  }
}

}  // namespace
}  // namespace quillory
