#include "core/prefs/PrefsManager.h"
#include "prison/clock/DayManager.h"
#include "prison/guard/GuardManager.h"
#include "scenes/Services.h"
#include "support/GameTest.h"
#include "support/Reported.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

constexpr float kSecondsADay = 48;  ///< Two seconds a game hour.

/// A day after the tutorial, spent in the cell from one morning to the next with every service, read back from the
/// report file.
class DayReportsTest : public GameTest {
 public:
  DayReportsTest() {
    setup.scenes.at(setup.firstScene).build = [build = setup.scenes.at(setup.firstScene).build](SceneObject& root) {
      BuildServices(root);
      build(root);
    };
  }
};

TEST_F(DayReportsTest, EachPartOfADayIsSummedUpOnceInOrderWithItsDayAndPart) {
  Game().GuardManager->isGuardOffDebug = true;
  Game().DayManager->dayDuration = kSecondsADay;
  PlaceAt({-1, 0, 2});
  PrefsManager::hourItemsCollected = 2;
  ASSERT_TRUE(WaitUntil([&] { return PrefsManager::currentDay == 2 && Game().DayManager->timeOfDay >= 5.5f; }, 60));

  std::vector<std::string> summaries;
  for (const std::string& event : AttributionEvents()) {
    if (event.starts_with("day_completed") || event.starts_with("asset_balance")) summaries.push_back(event);
  }
  // A morning of ten game hours is twenty seconds of play, an evening of seven fourteen, a night of seven fourteen.
  const char* kRest =
      " items_sold=0 caught_count=0 cash_earned=[0-9.]+ cash_spent=0 currency_earned=[0-9]+ "
      "currency_spent=0 interstitial_count=0 rewarded_count=0";
  EXPECT_THAT(
      summaries,
      ElementsAre(MatchesRegex(std::string("day_completed day=1 hour=1 play_time=2[01] items_collected=2") + kRest),
                  MatchesRegex(std::string("day_completed day=1 hour=2 play_time=1[45] items_collected=0") + kRest),
                  MatchesRegex("asset_balance day=1 hour=3 cash_balance=[0-9.]+ currency_balance=[0-9]+"),
                  MatchesRegex(std::string("day_completed day=1 hour=3 play_time=1[45] items_collected=0") + kRest)));
  EXPECT_THAT(ReportsTo("custom"), testing::Contains("start"));
  EXPECT_EQ(PrefsManager::sessionCount, 1);
}

}  // namespace
}  // namespace quillory
