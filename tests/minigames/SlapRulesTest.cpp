/*
 * Checks the rules of the slap game: the needle's position gives the damage, the inmate's
 * difficulty gives the position he aims at, and a blow lowers a health. The rules keep no state
 * between calls, so each test walks a table of inputs and expected results. The second test feeds
 * the aimed position back into the damage rule, which ties the two together.
 */
#include <gtest/gtest.h>

#include "minigames/slap/SlapRules.h"

namespace quillory {

TEST(SlapRulesTest, TheNeedlesDistanceFromTheMiddleSetsTheDamageBothEdgesOfAZoneIncluded) {
  const struct {
    float x;
    int damage;
  } cases[] = {{0, 75},    {30, 75},     {-30, 75},     {30.5f, 50}, {-30.5f, 50}, {136, 50}, {275, 50},
               {-275, 50}, {275.5f, 25}, {-275.5f, 25}, {350, 25},   {-350, 25},   {-1, 75}};
  for (const auto& [x, damage] : cases) EXPECT_EQ(SlapDamage(x, {}), damage) << x;
  // The uneven bounds show that each side is judged by its own limit: 8 lies within -5 to 10 and
  // scores 90, while -8 is below -5 and scores 50.
  const SlapZones narrow{.minaverageScorePos = -5, .maxaverageScorePos = 10, .perfectScore = 90};
  EXPECT_EQ(SlapDamage(8, narrow), 90);
  EXPECT_EQ(SlapDamage(-8, narrow), 50);
}

TEST(SlapRulesTest, TheInmateAimsByTheStakesDifficultyAndDealsWhatHisSpotScores) {
  const struct {
    Difficulty difficulty;
    bool upper;
    float target;
    int dealt;
  } cases[] = {{Difficulty::Hard, false, -1, 75},     {Difficulty::Hard, true, -1, 75},
               {Difficulty::Medium, false, -136, 50}, {Difficulty::Medium, true, 136, 50},
               {Difficulty::Easy, false, -350, 25},   {Difficulty::Easy, true, 350, 25}};
  for (const auto& [difficulty, upper, target, dealt] : cases) {
    SCOPED_TRACE(static_cast<int>(difficulty));
    EXPECT_EQ(SlapTarget(difficulty, upper, {}), target);
    EXPECT_EQ(SlapDamage(SlapTarget(difficulty, upper, {}), {}), dealt);
  }
}

TEST(SlapRulesTest, AHealthGoesDownByTheBlowAndStopsAtZero) {
  const struct {
    int health;
    int damage;
    int left;
  } cases[] = {{100, 25, 75}, {75, 75, 0}, {25, 50, 0}, {50, 50, 0}, {100, 0, 100}};
  for (const auto& [health, damage, left] : cases) EXPECT_EQ(HealthAfter(health, damage), left) << health;
}

}  // namespace quillory
