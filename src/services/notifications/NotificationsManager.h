#pragma once

#include <chrono>
#include <string>

#include "core/prefs/Pref.h"
#include "core/registry/SceneSingleton.h"
#include "services/notifications/Notification.h"

namespace quillory {

/// Asks once for permission to post notifications, at the first start or, for a new player, at the first level-up;
/// keeps the new-day reminder scheduled while the app is in the background and cancels everything on its return.
class NotificationsManager : public PersistentSceneSingleton<NotificationsManager> {
 public:
  /// Present, and 1, once the permission dialog has been answered.
  static inline const Pref<int> reqNotifyStatus{"ReqNotifyStatus", 0, Flush::AtOnce};

  bool isDebug = false;
  Notification notifyNewDay;
  Notification notifyDelivery;
  int hoursDebug = 0;
  int minutesDebug = 0;
  int secondsDebug = 0;
  std::chrono::seconds debugTimeSpan{0};
  std::string currentIntentData;

  // Of the notification being scheduled.
  std::string title;
  std::string desc;
  std::string smallIcon;
  std::string largeIcon;
  std::string intentData;

  /// The deferred request, at the first level-up's keep-playing button.
  void ShowSchNotificationPerReq();
  void SendNotification_Delivery(std::chrono::seconds delay);
  void SendNotification_NewDay();
  /// Nothing when its whole delay is not above 0.
  void SendNotification(Notification& notification);
  /// Keeps the hours, minutes and seconds of `span`; whole days are dropped.
  static void SetTimeSpan(Notification& notification, std::chrono::seconds span);
  void InitializeNotifications();
  void CancelAllNotifications();
  bool AreNotificationsAllowed() const;
  void SendAppOpenFromNotificationEvent();
  void ScheduleORShowNotificationPerReq();
  void ScheduleNotificationPerReq();
  void ShowNotificationPerReq();
  void SetNewDayTimeSpanDebug();

 private:
  void OnBecameInstance() override;
  void OnStart() override;
  void OnFrame() override;
  void OnFocus(bool focused) override;
  Task AskForPermission();

  bool isNewPlayer = false;  ///< No saved progress when it woke.
  RoutineHandle asking;
};

}  // namespace quillory
