/*
 * Decides when to ask for the permission to post, and schedules or clears the game's
 * notifications. Losing the focus schedules the new-day reminder; gaining it runs
 * InitializeNotifications, which clears everything. OnStart asks at once or sets a flag that
 * ShowSchNotificationPerReq later acts on. Both kinds of notification go through SendNotification,
 * which alone hands them to the service.
 */
#include "services/notifications/NotificationsManager.h"

#include "core/prefs/PrefsManager.h"
#include "core/state/GameConstants.h"
#include "engine/math/Random.h"
#include "services/providers/Providers.h"
#include "services/reporting/Reports.h"

namespace quillory {
namespace {

NotificationProvider& Service() { return *Providers::Current().notifications; }

}  // namespace

void NotificationsManager::OnBecameInstance() {
  // Before the gameplay scene writes the first-run values of a new install.
  isNewPlayer = !PrefsManager::playerCash.Exists();
}

void NotificationsManager::OnStart() {
  if (!reqNotifyStatus.Exists()) ScheduleORShowNotificationPerReq();
  if (isDebug) SetNewDayTimeSpanDebug();
  InitializeNotifications();
}

void NotificationsManager::OnFrame() { Service().DeliverDue(); }

void NotificationsManager::OnFocus(bool focused) {
  if (focused) {
    InitializeNotifications();
  } else {
    SendNotification_NewDay();
  }
}

// A new player is put off and marked in notifyPerReqNewUser. The mark matters at a later start: by
// then the saved cash exists and isNewPlayer is false, yet a player who has not answered is still
// put off. Without the mark the question comes at once.
void NotificationsManager::ScheduleORShowNotificationPerReq() {
  if (isNewPlayer) {
    PrefsManager::notifyPerReqNewUser = 1;
    ScheduleNotificationPerReq();
  } else if (PrefsManager::notifyPerReqNewUser == 1) {
    ScheduleNotificationPerReq();
  } else {
    ShowNotificationPerReq();
  }
}

void NotificationsManager::ScheduleNotificationPerReq() {
  if (!reqNotifyStatus.Exists()) GameConstants::permissionScheduled = true;
}

void NotificationsManager::ShowSchNotificationPerReq() {
  if (!GameConstants::permissionScheduled) return;
  ShowNotificationPerReq();
  // Cleared so that a later call does not ask again.
  GameConstants::permissionScheduled = false;
}

void NotificationsManager::ShowNotificationPerReq() {
  // The preference is written only after the answer, so the running task is what stops a second
  // dialog in the meantime.
  if (reqNotifyStatus.Exists() || asking.IsRunning()) return;
  asking = StartTask(AskForPermission());
}

Task NotificationsManager::AskForPermission() {
  if (!reqNotifyStatus.Exists() || reqNotifyStatus != 1) {
    Service().RequestPermission();
    co_await Until([] { return Service().PermissionRequestStatus() != NotificationProvider::Permission::Pending; });
  }
  // Written for a refusal too, so the question is not repeated. If the app ends before the answer,
  // nothing is stored and a later start can ask again.
  reqNotifyStatus = 1;
  ReportDesignEvent("Notifications_Permission_Shown");
  if (Service().PermissionRequestStatus() == NotificationProvider::Permission::Allowed) {
    ReportDesignEvent("Notifications_Permission_Allowed");
    // InitializeNotifications stops early while posting is not allowed, so it is run again now.
    InitializeNotifications();
  } else {
    ReportDesignEvent("Notifications_Permission_Denied");
  }
}

void NotificationsManager::SetNewDayTimeSpanDebug() {
  debugTimeSpan =
      std::chrono::hours(hoursDebug) + std::chrono::minutes(minutesDebug) + std::chrono::seconds(secondsDebug);
  SetTimeSpan(notifyNewDay, debugTimeSpan);
}

void NotificationsManager::SetTimeSpan(Notification& notification, std::chrono::seconds span) {
  const auto total = span.count();
  // The remainders split the span: 90061 s is 25 h, 1 min and 1 s, and is kept as 1 h, 1 min and 1
  // s.
  notification.hours = static_cast<int>(total / 3600 % 24);
  notification.minutes = static_cast<int>(total / 60 % 60);
  notification.seconds = static_cast<int>(total % 60);
}

bool NotificationsManager::AreNotificationsAllowed() const { return Service().IsPostingAllowed(); }

void NotificationsManager::InitializeNotifications() {
  // Runs even without permission, while the steps after the check need it.
  CancelAllNotifications();
  if (!AreNotificationsAllowed()) return;
  SendAppOpenFromNotificationEvent();
  Service().Initialize();
  CancelAllNotifications();
}

void NotificationsManager::CancelAllNotifications() {
  Service().Cancel(notifyNewDay.id);
  Service().Cancel(notifyDelivery.id);
  Service().CancelAll();
  Service().CancelAllDisplayed();
  Service().CancelAllScheduled();
}

void NotificationsManager::SendAppOpenFromNotificationEvent() {
  ReportDesignEvent("Notifications_Initialized");
  const std::optional<std::string> opened = Service().OpenedWithIntent();
  if (!opened) return;
  currentIntentData = *opened;
  // Two separate tests, not a choice: both records start with "common" as their intent data, and
  // if the scene leaves them equal, both events are sent.
  if (currentIntentData == notifyNewDay.intentDataString) ReportDesignEvent(notifyNewDay.eventString);
  if (currentIntentData == notifyDelivery.intentDataString) ReportDesignEvent(notifyDelivery.eventString);
}

void NotificationsManager::SendNotification_NewDay() {
  if (AreNotificationsAllowed()) SendNotification(notifyNewDay);
}

void NotificationsManager::SendNotification_Delivery(std::chrono::seconds delay) {
  if (!AreNotificationsAllowed()) return;
  // Overwrites the record's own delay, so the last call's value stays in it.
  SetTimeSpan(notifyDelivery, delay);
  SendNotification(notifyDelivery);
}

void NotificationsManager::SendNotification(Notification& notification) {
  // A record without titles keeps the one it has.
  if (!notification.allTitles.empty()) {
    const int drawn = Random().Range(0, static_cast<int>(notification.allTitles.size()));
    // The drawn title replaces the record's own, which is why the record is taken by a non-const
    // reference.
    notification.title = notification.allTitles.at(static_cast<size_t>(drawn));
  }
  title = notification.title;
  desc = notification.desc;
  smallIcon = notification.iconSmall;
  largeIcon = notification.iconLarge;
  intentData = notification.intentDataString;
  // The whole delay counts: a reminder after exactly 30 minutes has 0 in its seconds.
  const int delay = notification.DelaySeconds();
  // The title and the fields above have changed by now even if nothing is scheduled.
  if (delay <= 0) return;
  // The record's fixed id is what lets CancelAllNotifications withdraw this one by id.
  Service().Schedule(notification.id, {.title = title,
                                       .text = desc,
                                       .delaySeconds = static_cast<double>(delay),
                                       .smallIcon = smallIcon,
                                       .largeIcon = largeIcon,
                                       .intentData = intentData});
}

}  // namespace quillory
