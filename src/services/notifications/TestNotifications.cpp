/*
 * Schedules trial notifications straight through the service, apart from NotificationsManager. The
 * start asks for permission and then shows the intent the app was opened with. Each loss of focus
 * schedules the default and the delivery notice through Schedule, while the two debug buttons call
 * the service themselves with a delay from the input field.
 */
#include "services/notifications/TestNotifications.h"

#include <charconv>

#include "engine/math/Random.h"
#include "engine/text/InputField.h"
#include "engine/text/Label.h"
#include "services/providers/Providers.h"

namespace quillory {
namespace {

constexpr double kRepeatSeconds = 30;

NotificationProvider& Service() { return *Providers::Current().notifications; }

/// The whole number in the field; 0 when there is none.
int WholeNumberIn(const Ref<InputField>& field) {
  // Without a field the callers see 0 and schedule nothing.
  if (!field) return 0;
  const std::string& text = field->Text();
  int value = 0;
  // Leaves value at 0 when the text does not start with a number or the number does not fit an
  // int. "12abc" gives 12, " 12" gives 0 because spaces are not skipped, and "-5" gives -5, which
  // the callers refuse.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

void TestNotifications::OnStart() { StartTask(AskAndShowOpening()); }

Task TestNotifications::AskAndShowOpening() {
  Service().RequestPermission();
  co_await Until([] { return Service().PermissionRequestStatus() != NotificationProvider::Permission::Pending; });
  // After a refusal the service is not initialized here and the label keeps its text.
  if (Service().PermissionRequestStatus() != NotificationProvider::Permission::Allowed) co_return;
  Service().Initialize();
  if (openText) openText->SetText(Service().OpenedWithIntent().value_or(""));
}

void TestNotifications::OnFocus(bool focused) {
  if (focused) return Service().Initialize();
  SendNotification_Default();
  SendNotification_Delivery();
}

void TestNotifications::SendNotification_Default() {
  // Schedule reads the icons, the text and the custom data from these shared members, so they must
  // be set before the call.
  smallIcon = iconSmallDefault;
  largeIcon = iconLargeDefault;
  desc = descDefault;
  customData = customDataDefault;
  // 1 h, 2 min and 3 s make 3723 s.
  Schedule(allTitlesDefault, titleDefault, hoursDefault * 3600 + minutesDefault * 60 + secondsDefault);
}

void TestNotifications::SendNotification_Delivery() {
  smallIcon = iconSmallDelivery;
  largeIcon = iconLargeDelivery;
  desc = descDelivery;
  customData = customDataDelivery;
  Schedule(allTitlesDelivery, titleDelivery, hoursDelivery * 3600 + minutesDelivery * 60 + secondsDelivery);
}

void TestNotifications::Schedule(const std::vector<std::string>& titles, const std::string& fallbackTitle,
                                 int delaySeconds) {
  // The fallback also keeps the draw from running on an empty list.
  title = titles.empty() ? fallbackTitle
                         : titles.at(static_cast<size_t>(Random().Range(0, static_cast<int>(titles.size()))));
  // Stored before the check, so the members show the last attempt even when its delay was refused.
  timeDelayFromNow = delaySeconds;
  if (delaySeconds <= 0) return;
  // No id is given, unlike in NotificationsManager, so this class has none to cancel by.
  Service().Schedule(std::nullopt, {.title = title,
                                    .text = desc,
                                    .delaySeconds = static_cast<double>(delaySeconds),
                                    .smallIcon = smallIcon,
                                    .largeIcon = largeIcon,
                                    .intentData = customData});
}

void TestNotifications::SendNotification() {
  const int seconds = WholeNumberIn(input);
  if (seconds <= 0) return;
  // The icons are not named and keep the defaults of the service's own structure.
  Service().Schedule(std::nullopt, {.title = "Game Title",
                                    .text = "Notification body",
                                    .delaySeconds = static_cast<double>(seconds),
                                    .intentData = "Opened from Notification"});
}

void TestNotifications::SendRepeatNotification() {
  const int minutes = WholeNumberIn(input);
  if (minutes <= 0) return;
  // The factor 60.0 makes the product a double, so a large number of minutes cannot overflow an
  // int; 2 gives 120.0 s before the first one.
  Service().Schedule(std::nullopt, {.title = "Game Title",
                                    .text = "Repeat Notification",
                                    .delaySeconds = minutes * 60.0,
                                    .intentData = "Opened from Notification",
                                    .repeatSeconds = kRepeatSeconds});
}

}  // namespace quillory
