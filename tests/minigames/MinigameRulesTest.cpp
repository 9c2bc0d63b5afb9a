/*
 * Checks the rules that minigames share for fees, difficulty, labels and ranges, and the choice of
 * the next pair of cups to swap. Each rule is a plain function of its arguments, so the tests need
 * no scene and mostly run through tables of cases.
 */
#include <gtest/gtest.h>

#include "minigames/MinigameRules.h"
#include "minigames/cups/SwapPair.h"

namespace quillory {
namespace {

TEST(MinigameRulesTest, TheFirstRowThatHoldsTheStakeSetsItsFeeAndAStakeInNoRowPlaysForFree) {
  // The second and third rows overlap from 40 to 50 on purpose: a stake of 45 fits both and must
  // cost 5, so the order of the rows matters.
  const std::vector<CashOnTissues> table{{{1, 10}, 0}, {{11, 50}, 5}, {{40, 60}, 9}};
  const struct {
    int stake;
    int fee;
  } cases[] = {{1, 0}, {10, 0}, {11, 5}, {45, 5}, {50, 5}, {51, 9}, {60, 9}, {61, 0}, {0, 0}};
  for (const auto& [stake, fee] : cases) EXPECT_EQ(FeeFor(table, stake), fee) << stake;
  EXPECT_EQ(FeeFor({}, 20), 0);
}

TEST(MinigameRulesTest, TheStakeIsEasyInTheEasyRangeElseMediumInTheMiddleOneElseHard) {
  const struct {
    WholeRange easy;
    WholeRange medium;
    int stake;
    Difficulty difficulty;
  } cases[] = {
      {{1, 10}, {11, 30}, 1, Difficulty::Easy},    {{1, 10}, {11, 30}, 10, Difficulty::Easy},
      {{1, 10}, {11, 30}, 11, Difficulty::Medium}, {{1, 10}, {11, 30}, 30, Difficulty::Medium},
      {{1, 10}, {11, 30}, 31, Difficulty::Hard},   {{1, 10}, {11, 30}, 0, Difficulty::Hard},
      {{1, 20}, {11, 30}, 15, Difficulty::Easy},  // in both: the easy range wins
  };
  for (const auto& [easy, medium, stake, difficulty] : cases) {
    EXPECT_EQ(DifficultyFor(stake, easy, medium), difficulty) << stake << " with easy up to " << easy.y;
  }
}

TEST(MinigameRulesTest, TheStakeShowsTwoDigitsAndTheFeeAlwaysALeadingZeroBothRedWhenShort) {
  const struct {
    int stake;
    bool enough;
    std::string text;
  } stakes[] = {{5, true, "05"}, {7, false, "<color=red>07</color>"}, {25, true, "25"}, {10, true, "10"}};
  // Stakes are padded to two digits, so 25 gets no zero, whereas a fee of 15 below becomes "015".
  for (const auto& [stake, enough, text] : stakes) EXPECT_EQ(StakeText(stake, enough), text);

  const struct {
    int fee;
    bool enough;
    std::string text;
  } fees[] = {{0, true, "PLAY"},
              {-3, false, "PLAY"},
              {5, true, "PLAY (05 <sprite=1>)"},
              {15, true, "PLAY (015 <sprite=1>)"},
              {5, false, "PLAY (<color=red>05</color> <sprite=1>)"}};
  // A fee of zero or less shows the bare word, even when `enough` is false. Otherwise only the
  // number turns red, not the word or the sprite.
  for (const auto& [fee, enough, text] : fees) EXPECT_EQ(PlayButtonText(fee, enough), text);
}

TEST(MinigameRulesTest, ACupOfTheLastSwapGoesOnWithTheOneLeftOutAndTheOneLeftOutTwiceMovesNothing) {
  const struct {
    SwapPair last;
    int drawn;
    SwapPair next;
  } cases[] = {
      {{0, 1, 2}, 0, {0, 2, 1}}, {{0, 1, 2}, 1, {1, 2, 0}},
      {{1, 2, 0}, 2, {2, 0, 1}}, {{0, 2, 1}, 1, {1, 1, 0}},  // the draw past the pair's end: one cup twice
      {{2, 0, 1}, 1, {1, 1, 0}},
  };
  for (const auto& [last, drawn, next] : cases) {
    // The drawn position becomes the start and the one left out last time becomes the end: after 0
    // and 1 with 2 left out, drawing 1 gives 1 to 2 and leaves out 0. Drawing the left-out
    // position itself makes start and end equal.
    const SwapPair got = NextSwapPair(last, drawn);
    EXPECT_EQ(got, next) << last.startPos << last.endPos << last.remaningPos << " drew " << drawn << ": "
                         << got.startPos << got.endPos << got.remaningPos;
  }
}

TEST(MinigameRulesTest, ARangeHoldsBothItsEnds) {
  EXPECT_TRUE(IsInRange(3, 3, 5));
  EXPECT_TRUE(IsInRange(5, 3, 5));
  EXPECT_FALSE(IsInRange(6, 3, 5));
  EXPECT_FALSE(IsInRange(2, 3, 5));
}

}  // namespace
}  // namespace quillory
