#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace quillory {

class InputField;
class Label;

/// A second, simpler scheduler for trying notifications out: a default and a delivery notice while the app is in the
/// background, and two debug buttons that read their delay from a text field.
class TestNotifications : public Component {
 public:
  Ref<Label> openText;  ///< Shows what the app was opened with.
  Ref<InputField> input;

  std::string iconLargeDefault = "common";
  std::string iconSmallDefault = "common";
  int hoursDefault = 0;
  int minutesDefault = 0;
  int secondsDefault = 0;
  std::vector<std::string> allTitlesDefault;
  std::string titleDefault = "Quillory";
  std::string descDefault = "It's time to open & expand your store!";
  std::string customDataDefault = "Opened from Notification_Default";

  std::string iconLargeDelivery = "common";
  std::string iconSmallDelivery = "delivery";
  int hoursDelivery = 0;
  int minutesDelivery = 0;
  int secondsDelivery = 0;
  std::vector<std::string> allTitlesDelivery;
  std::string titleDelivery = "Delivery Finished!";
  std::string descDelivery = "Your Order Have been Delivered At the Shop Front!";
  std::string customDataDelivery = "Opened from Notification_Delivery";

  // The last one scheduled.
  std::string title;
  std::string desc;
  std::string smallIcon;
  std::string largeIcon;
  std::string customData;
  int timeDelayFromNow = 0;  ///< Seconds.

  /// Debug button: whole seconds from the field.
  void SendNotification();
  /// Debug button: whole minutes from the field, then every 30 s.
  void SendRepeatNotification();
  void SendNotification_Default();
  void SendNotification_Delivery();

 private:
  void OnStart() override;
  void OnFocus(bool focused) override;
  Task AskAndShowOpening();
  /// Nothing unless the whole delay is above 0.
  void Schedule(const std::vector<std::string>& titles, const std::string& fallbackTitle, int delaySeconds);
};

}  // namespace quillory
