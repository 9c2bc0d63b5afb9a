/*
 * Plays one game day at two seconds an hour and checks the events it leaves in the report file.
 * The fixture puts the services into the first scene before a test starts the game, so that the
 * day is reported at all. One test leaves the day alone and compares the summaries of its three
 * parts with fixed values; the other also watches ads and compares each attribution event with a
 * table of parameter names. Both hold the guard off, stand the player in the cell and go on until
 * half past five on day 2, when the last part of day 1 has been reported.
 */
#include <map>
#include <set>
#include <sstream>

#include "core/prefs/PrefsManager.h"
#include "engine/time/Time.h"
#include "prison/clock/DayManager.h"
#include "prison/guard/GuardManager.h"
#include "scenes/Services.h"
#include "scenes/providers/HouseAdScreen.h"
#include "services/AppSettings.h"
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
    // The init capture copies the old builder before the assignment replaces it. With a reference
    // instead, the lambda would call itself without end. The services are built first, so they are
    // there when the scene's own objects are built.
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
  // Set once, near the start of the day: the first summary must show 2 and the later ones 0, which
  // proves that the count starts again with each part.
  PrefsManager::hourItemsCollected = 2;
  // The three parts last 10 + 7 + 7 = 24 hours, or 48 seconds, and the half hour after five adds
  // one more, so a limit of 60 leaves some room.
  ASSERT_TRUE(WaitUntil([&] { return PrefsManager::currentDay == 2 && Game().DayManager->timeOfDay >= 5.5f; }, 60));

  std::vector<std::string> summaries;
  for (const std::string& event : AttributionEvents()) {
    // Other events, such as those of ads, would upset the exact list below. The order of sending
    // is kept.
    if (event.starts_with("day_completed") || event.starts_with("asset_balance")) summaries.push_back(event);
  }
  // A morning of ten game hours is twenty seconds of play, an evening of seven fourteen, a night of seven fourteen.
  const char* kRest =
      " items_sold=0 caught_count=0 cash_earned=[0-9.]+ cash_spent=0 currency_earned=[0-9]+ "
      "currency_spent=0 interstitial_count=0 rewarded_count=0";
  // ElementsAre wants exactly these four in this order, so a part summed up twice fails as well as
  // a missing one. Play time may be a second over, as in 20 or 21 for the morning, and the balance
  // of the night must come before its summary.
  EXPECT_THAT(
      summaries,
      ElementsAre(MatchesRegex(std::string("day_completed day=1 hour=1 play_time=2[01] items_collected=2") + kRest),
                  MatchesRegex(std::string("day_completed day=1 hour=2 play_time=1[45] items_collected=0") + kRest),
                  MatchesRegex("asset_balance day=1 hour=3 cash_balance=[0-9.]+ currency_balance=[0-9]+"),
                  MatchesRegex(std::string("day_completed day=1 hour=3 play_time=1[45] items_collected=0") + kRest)));
  EXPECT_THAT(ReportsTo("custom"), testing::Contains("start"));
  EXPECT_EQ(PrefsManager::sessionCount, 1);
}

/// The parameters of each attribution event, in the order in which they are sent.
const std::map<std::string, std::vector<std::string>> kAttributionParameters{
    {"tutorial_completed", {"step", "step_name", "day", "hour", "play_time"}},
    {"day_completed",
     {"day", "hour", "play_time", "items_collected", "items_sold", "caught_count", "cash_earned", "cash_spent",
      "currency_earned", "currency_spent", "interstitial_count", "rewarded_count"}},
    {"ad_impression",
     {"level", "hour", "ad_platform", "ad_source", "ad_unit_name", "ad_format", "ad_placement", "ad_revenue",
      "currency"}},
    {"asset_balance", {"day", "hour", "cash_balance", "currency_balance"}},
    {"earn_asset", {"day", "hour", "amount", "type", "asset", "source"}},
    {"spend_asset", {"day", "hour", "amount", "asset", "source"}},
};

/// "earn_asset day=1 hour=1 ..." as its name and the names of its parameters.
std::pair<std::string, std::vector<std::string>> NameAndKeys(const std::string& event) {
  // Splits at white space: "day_completed day=1 hour=2" gives the name "day_completed" and the
  // keys "day" and "hour".
  std::istringstream words(event);
  std::pair<std::string, std::vector<std::string>> read;
  words >> read.first;
  // A word without "=" goes on the value before it, as "Quillory House" does.
  for (std::string word; words >> word;) {
    // Cuts at the first "=", so a later one in the same word stays part of the value.
    if (word.find('=') != std::string::npos) read.second.push_back(word.substr(0, word.find('=')));
  }
  return read;
}

TEST_F(DayReportsTest, EveryEventOfAPlayedDayHasItsNameAndItsParametersInOrder) {
  // Stands before the first call to Game(), so that the game starts with the shorter ad timer.
  AppSettings::Override("day.json", R"({"remote": {"fetch": "success", "values": {"ADShowTimer": 20}}})");
  Game().GuardManager->isGuardOffDebug = true;
  Game().DayManager->dayDuration = kSecondsADay;
  PlaceAt({-1, 0, 2});
  HouseAdScreen* screen = Scene::Current().FindFirst<HouseAdScreen>();
  ASSERT_NE(screen, nullptr);

  // A video for tissues from the money bar, then each ad break as it comes, until the next morning.
  Wait(2);
  Press("Top bar/Tissues");
  ASSERT_TRUE(WaitUntil([&] { return screen->IsShowing(); }, 2));
  // Stays a little past the time that earns the reward before closing; the 50 of currency expected
  // below depends on it.
  Wait(screen->rewardSeconds + 0.3);
  Press(*screen->closeButton);
  int breaks = 0;
  while (!(PrefsManager::currentDay == 2 && Game().DayManager->timeOfDay >= 5.5f)) {
    // Unscaled time also runs while the game's own time stands still, so a day that stalls ends
    // the test instead of looping for good.
    ASSERT_LT(Time::UnscaledNow(), 120) << "the day never ended";
    Wait(0.5);
    if (!screen->IsShowing()) continue;
    // An ad break can be closed only after this time, so an earlier press would leave the screen
    // up.
    Wait(screen->closableSeconds + 0.1);
    Press(*screen->closeButton);
    ++breaks;
  }
  EXPECT_GE(breaks, 2) << "an ad break every twenty seconds of play";

  std::set<std::string> names;
  for (const std::string& event : AttributionEvents()) {
    const auto [name, keys] = NameAndKeys(event);
    names.insert(name);
    // Must be an ASSERT: for an unknown name, at() on the next line would throw.
    ASSERT_TRUE(kAttributionParameters.contains(name)) << event;
    // Compares whole vectors, so a missing, an extra or a swapped parameter fails.
    EXPECT_EQ(keys, kAttributionParameters.at(name)) << event;
  }
  // A superset, because the table also lists events that this day need not bring, such as
  // "spend_asset".
  EXPECT_THAT(names, testing::IsSupersetOf({"ad_impression", "earn_asset", "day_completed", "asset_balance"}));
  EXPECT_THAT(AttributionEvents(),
              testing::Contains(MatchesRegex("earn_asset day=1 hour=1 amount=50 type=Rewarded asset=Currency "
                                             "source=TopBarButton")));
  // The pattern is put together round the format, so each of the three needs an impression of its
  // own, with a placement of either NULL or Currency.
  for (const char* format : {"Banner", "Interstitial", "Rewarded"}) {
    EXPECT_THAT(
        AttributionEvents(),
        testing::Contains(MatchesRegex(std::string("ad_impression level=1 hour=[12] ad_platform=Medius "
                                                   "ad_source=.+ ad_unit_name=[0-9a-f]{16} ad_format=") +
                                       format + " ad_placement=(NULL|Currency) ad_revenue=[0-9.]+ currency=USD")))
        << format;
  }
  EXPECT_THAT(ReportsTo("analytics"),
              testing::Contains(MatchesRegex("event name=ad_impression ad_platform=Medius ad_source=.+ "
                                             "ad_unit_name=[0-9a-f]{16} ad_format=.+ value=[0-9.]+ currency=USD")));
  EXPECT_THAT(DesignEvents(),
              testing::IsSupersetOf({"Prime_Rewarded_Show", "Rewarded_Currency", "Rewarded_Currency_TopBarButton",
                                     "AdBreak_Interstitial_Show", "Prime_Interstitial_Show", "Day_StartNewDay_2"}));
  EXPECT_THAT(ReportsTo("metrics"), testing::Contains(R"(event name=GameData json={"Rewarded":{"Currency":"50"}})"));
}

}  // namespace
}  // namespace quillory
