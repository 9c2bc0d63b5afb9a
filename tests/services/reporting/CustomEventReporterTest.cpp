/*
 * Checks the play time counted by UserPlayTimeTracker and CustomEventReporter and the text of the
 * custom events. The fixture's scene holds these two and the AttributionReporter, and play is
 * simulated by letting the app run for a number of seconds. The counted times live in
 * PrefsManager, so they go on over a Restart.
 */
#include "core/prefs/PrefsManager.h"
#include "services/reporting/AttributionReporter.h"
#include "services/reporting/CustomEventReporter.h"
#include "services/reporting/UserPlayTimeTracker.h"
#include "support/AppTest.h"
#include "support/Reported.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class CustomEventReporterTest : public AppTest {
 protected:
  CustomEventReporterTest() {
    setup.scenes = {{"Reports", [](SceneObject& root) {
                       root.AddChild("Custom").Add<CustomEventReporter>();
                       root.AddChild("PlayTime").Add<UserPlayTimeTracker>();
                       root.AddChild("Attribution").Add<AttributionReporter>();
                     }}};
  }

  // The time passes as one single long frame while the app is paused, so a counter that took it in
  // would be off by all of it.
  void PlayInTheBackground(double seconds) {
    TheApp().SetPaused(true);
    TheApp().Frame(seconds);
    TheApp().SetPaused(false);
  }
};

TEST_F(CustomEventReporterTest, EachSecondOfPlayIsCountedOnceAndTheBackgroundNotAtAll) {
  Wait(10);
  PlayInTheBackground(100);
  Wait(5);
  // 10 + 5 seconds in the foreground make 15; counting the pause would give 115.
  EXPECT_THAT(CustomEventReporter::CalculateUserPlayTime(), FloatNear(15, 0.1f));
  PlayInTheBackground(100);
  EXPECT_THAT(PrefsManager::userPlayTime.Get(), FloatNear(15, 0.1f));
  EXPECT_THAT(PrefsManager::hourPlayTime.Get(), FloatNear(15, 0.1f));

  // The stored 15 seconds survive the restart, and 5 more make the 20 below.
  Restart();
  Wait(5);
  EXPECT_EQ(PrefsManager::sessionCount, 2);
  EXPECT_THAT(CustomEventReporter::CalculateUserPlayTime(), FloatNear(20, 0.1f));
  // The reset reaches both getters below: after one more second, the level's time and the hour's
  // time each read 1.
  UserPlayTimeTracker::ResetHourPlayTime();
  Wait(1);
  EXPECT_THAT(CustomEventReporter::GetLevelPlayTime(), FloatNear(1, 0.1f));
  EXPECT_THAT(UserPlayTimeTracker::GetHourPlayTime(), FloatNear(1, 0.1f));
}

TEST_F(CustomEventReporterTest, OnlyTheEnergyBalanceIsWrittenInTheDeviceCulture) {
  setup.device.decimalSeparator = ",";
  TheApp();
  PrefsManager::currentEnergy = 42.5f;
  PrefsManager::playerCash = 12.5f;
  PrefsManager::userPlayTime = 100;
  // Gives SessionTime 1.5 and UserPlaytime 100 + 1.5; the pattern below allows further digits
  // after both.
  Wait(1.5);
  ForgetReports();
  CustomEventReporter::Report_BillboardAdStatus("wall", "Poster", "Loaded");
  // The second argument chooses the status: 1 is written as ON, 2 as OFF, and the last one sent
  // stays in billboardStatus.
  CustomEventReporter::Report_BillboardStatus(3, 1);
  CustomEventReporter::Report_BillboardStatus(3, 2);
  EXPECT_THAT(ReportsTo("custom"),
              ElementsAre(testing::MatchesRegex("event name=HoardyAds AdPlacement=wall AdType=Poster PlayerLevel=1 "
                                                "SessionCount=1 SessionTime=1\\.5[0-9]* UserPlaytime=101\\.5[0-9]* "
                                                "CurrencyBalanceCash=12\\.5 CurrencyBalanceEnergy=42,5 Status=Loaded"),
                          "event name=HoardyState DayID=3 PlayerLevel=1 Status=ON",
                          "event name=HoardyState DayID=3 PlayerLevel=1 Status=OFF"));
  EXPECT_EQ(static_cast<const std::string&>(CustomEventReporter::billboardStatus), "OFF");
}

TEST_F(CustomEventReporterTest, TheAttributionAnswerBecomesACustomEvent) {
  TheApp();
  // The event is there when the call returns, as no frame runs before the check. Fields without a
  // value are still written, with nothing after the equals sign.
  AttributionReporter::Instance->UpdateAttributes();
  EXPECT_THAT(ReportsTo("custom"),
              ElementsAre("start", "event name=ThirdPartyAttribution Network=Organic Campaign= Creative= AdGroup="));
}

}  // namespace
}  // namespace quillory
