/*
 * Checks when notifications are scheduled, when the player is asked for permission and how due
 * notices reach the desktop. The tests act through NotificationsManager and the app's focus, and
 * read the result from the file in which the local service keeps its schedule. The permission
 * answer and the saved progress must be set before the app starts, because they decide whether the
 * dialog opens. Restart() keeps the preferences, so later starts show what was remembered.
 */
#include <nlohmann/json.hpp>

#include <set>

#include "core/prefs/PrefsManager.h"
#include "core/state/GameConstants.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "scenes/Services.h"
#include "services/AppSettings.h"
#include "services/notifications/NotificationsManager.h"
#include "services/providers/Providers.h"
#include "services/providers/local/LocalNotifications.h"
#include "support/AppTest.h"
#include "support/Reported.h"

namespace quillory {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// A schedule entry as read back, with its delay in seconds from the moment of reading.
struct Scheduled {
  std::string title;
  double delay;
};

class NotificationsTest : public AppTest {
 protected:
  NotificationsTest() { setup.scenes = {{"Services", BuildServices}}; }
  ~NotificationsTest() override { AppSettings::ForgetOverride(); }

  /// As a player with saved progress whose platform answers `permission` ("ask", "allowed" or "denied").
  void StartWithProgress(const char* permission) {
    AppSettings::Override("mine.json", fmt::format(R"({{"notifications": {{"permission": "{}"}}}})", permission));
    // Some saved cash is what makes this a player with progress; without it the permission
    // question waits for a level-up.
    PreparePreferences([](Preferences& store) { store.SetFloat(PrefsManager::playerCash.key, 10); });
    TheApp();
    Frames();
  }

  NotificationsManager& Manager() { return *NotificationsManager::Instance; }
  bool IsDialogShown() { return Manager().object.FindChild("NotificationPermission")->IsActive(); }
  void Answer(const char* button) { Manager().object.FindChild(button)->Get<Button>().onClick.Raise(); }

  std::vector<Scheduled> Schedule() {
    std::vector<Scheduled> all;
    // No file means that nothing has been scheduled yet, which counts as an empty schedule.
    if (!Files::Exists(LocalNotifications::Path())) return all;
    const auto file = nlohmann::json::parse(Files::Read(LocalNotifications::Path()).content);
    for (const auto& each : file.value("scheduled", nlohmann::json::array())) {
      // The file holds the due time, so the delay is what remains now. It shrinks a little between
      // sending and reading, hence the tolerance of 0.1 s in the comparison.
      all.push_back({each.at("title"), each.at("due").get<double>() - Time::Date()});
    }
    return all;
  }
};

TEST_F(NotificationsTest, ANotificationIsScheduledWheneverItsWholeDelayIsAboveZero) {
  StartWithProgress("allowed");
  struct Case {
    int hours, minutes, seconds;
    bool isScheduled;
  };
  // The parts are summed before they are judged: 29 min 59 s is 1799 s and is scheduled, while -1
  // min 30 s is -60 + 30 = -30 s and is not, although its seconds are positive.
  for (const Case& delay : {Case{0, 30, 0, true}, Case{0, 29, 59, true}, Case{2, 0, 0, true}, Case{0, 0, 1, true},
                            Case{0, 0, 0, false}, Case{0, -1, 30, false}}) {
    SCOPED_TRACE(fmt::format("{}:{}:{}", delay.hours, delay.minutes, delay.seconds));
    // Every case uses the same id, so the schedule is emptied first and the count belongs to this
    // case alone.
    Manager().CancelAllNotifications();
    Notification notice{
        .id = 7, .hours = delay.hours, .minutes = delay.minutes, .seconds = delay.seconds, .allTitles = {"Dig!"}};
    Manager().SendNotification(notice);
    const std::vector<Scheduled> scheduled = Schedule();
    ASSERT_EQ(scheduled.size(), delay.isScheduled ? 1 : 0);
    if (delay.isScheduled) {
      EXPECT_NEAR(scheduled[0].delay, delay.hours * 3600 + delay.minutes * 60 + delay.seconds, 0.1);
    }
  }
}

TEST_F(NotificationsTest, SetTimeSpanKeepsHoursMinutesAndSecondsButDropsWholeDays) {
  Notification notice;
  // 26 h 5 min 9 s loses one whole day and leaves 2 h 5 min 9 s, which is 7509 s.
  NotificationsManager::SetTimeSpan(notice, std::chrono::hours(26) + std::chrono::minutes(5) + std::chrono::seconds(9));
  EXPECT_EQ(notice.DelaySeconds(), 2 * 3600 + 5 * 60 + 9);
}

TEST_F(NotificationsTest, ReturningCancelsTheReminderAndLeavingSchedulesItAgainWithANewlyDrawnTitle) {
  StartWithProgress("allowed");
  const std::vector<std::string>& titles = Manager().notifyNewDay.allTitles;
  // With a single title the last check, that more than one was drawn, could never hold.
  ASSERT_GT(titles.size(), 1U);
  std::set<std::string> drawn;
  // A title may repeat from one visit to the next, so a single pair of visits would prove little.
  // Were two titles equally likely, twelve visits would all draw the same one about once in 2048
  // runs.
  for (int visit = 0; visit < 12; ++visit) {
    TheApp().SetFocused(false);
    Frames();
    const std::vector<Scheduled> away = Schedule();
    ASSERT_EQ(away.size(), 1U);
    EXPECT_THAT(titles, Contains(away[0].title));
    EXPECT_EQ(Manager().notifyNewDay.title, away[0].title);
    drawn.insert(away[0].title);
    // Coming back must empty the schedule; otherwise the next departure would find the old
    // reminder beside the new one.
    TheApp().SetFocused(true);
    Frames();
    EXPECT_THAT(Schedule(), IsEmpty());
  }
  EXPECT_GT(drawn.size(), 1U);
}

TEST_F(NotificationsTest, ANewPlayerIsAskedOnlyAtTheFirstLevelUpAndAPlayerWithProgressAtOnce) {
  TheApp();
  Frames();
  EXPECT_FALSE(IsDialogShown());
  // The question is put off, not dropped: the flag and the preference remember that this player is
  // still to be asked, and the preference outlives the restart below.
  EXPECT_TRUE(GameConstants::permissionScheduled.Get());
  EXPECT_EQ(PrefsManager::notifyPerReqNewUser, 1);

  Restart();
  Frames();
  EXPECT_FALSE(IsDialogShown()) << "still waiting for the first level-up";
  // Called directly in place of a level-up.
  Manager().ShowSchNotificationPerReq();
  EXPECT_TRUE(IsDialogShown());
  // The status is written with the answer, not when the dialog opens. That is why a dialog left
  // open is shown again at the next start.
  EXPECT_FALSE(NotificationsManager::reqNotifyStatus.Exists());
  Answer("Allow");
  Frames(2);
  EXPECT_FALSE(IsDialogShown());
  EXPECT_EQ(NotificationsManager::reqNotifyStatus, 1);
  EXPECT_THAT(DesignEvents(),
              testing::IsSupersetOf({"Notifications_Permission_Shown", "Notifications_Permission_Allowed"}));
  Restart();
  Frames();
  EXPECT_FALSE(IsDialogShown()) << "asked once";
  EXPECT_TRUE(Manager().AreNotificationsAllowed()) << "the answer is kept";
}

TEST_F(NotificationsTest, ARefusalSchedulesNothingAndADialogLeftOpenAsksAgainAtTheNextStart) {
  StartWithProgress("ask");
  EXPECT_TRUE(IsDialogShown());
  // Restarts with the dialog unanswered, so no status has been stored and the question returns.
  Restart();
  Frames();
  EXPECT_TRUE(IsDialogShown());
  Answer("DontAllow");
  Frames(2);
  EXPECT_THAT(DesignEvents(), Contains("Notifications_Permission_Denied"));
  // Losing the focus would schedule the reminder if notifications were allowed, so the empty
  // schedule is due to the refusal.
  TheApp().SetFocused(false);
  Frames();
  EXPECT_THAT(Schedule(), IsEmpty());
}

TEST_F(NotificationsTest, ADueNoticeReachesTheDesktopNotifierAndAMissingOneIsLoggedOnce) {
  StartWithProgress("allowed");
  // The cast to a reference throws if another provider is installed, so the test stops here and
  // does not go on with a wrong type.
  auto& local = dynamic_cast<LocalNotifications&>(*Providers::Current().notifications);
  std::vector<std::string> shown;
  local.notifier = [&](const std::string& title, const std::string& text) {
    shown.push_back(title + ": " + text);
    // True tells the service that the notice was delivered; false, as further down, stands for a
    // desktop without a notifier.
    return true;
  };
  Notification notice{.id = 3, .seconds = 2, .allTitles = {"Delivery Finished!"}, .desc = "At the cell door"};
  Manager().SendNotification(notice);
  // The notice is due after 2 s: nothing may appear at 1 s, and it must have arrived by 2.2 s.
  // Once delivered it also leaves the schedule.
  Wait(1);
  EXPECT_THAT(shown, IsEmpty());
  Wait(1.2);
  EXPECT_THAT(shown, ElementsAre("Delivery Finished!: At the cell door"));
  EXPECT_THAT(Schedule(), IsEmpty());

  local.notifier = [](const std::string&, const std::string&) { return false; };
  // Two notices with ids of their own both fall due without a notifier, yet one log line is
  // expected. The count takes in any line with the word "notifier", so another message using it
  // would break the check.
  for (int id : {4, 5}) {
    notice.id = id;
    Manager().SendNotification(notice);
  }
  Wait(3);
  EXPECT_EQ(std::ranges::count_if(logLines, [](const std::string& line) { return line.find("notifier") != line.npos; }),
            1);
}

}  // namespace
}  // namespace quillory
