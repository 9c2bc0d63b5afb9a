#pragma once

#include <optional>
#include <string>

namespace quillory {

/// The platform's local notifications: the permission to post them, and notices shown after a delay.
class NotificationProvider {
 public:
  enum class Permission { Pending, Allowed, Denied };

  struct Notice {
    std::string title;
    std::string text;
    double delaySeconds = 0;
    std::string smallIcon;
    std::string largeIcon;
    std::string intentData;  ///< What the app is opened with from it.
    std::optional<double> repeatSeconds;
  };

  virtual ~NotificationProvider() = default;

  /// Asks the player, unless the answer is known already.
  virtual void RequestPermission() = 0;
  /// Of the last request.
  virtual Permission PermissionRequestStatus() const = 0;
  virtual bool IsPostingAllowed() const = 0;

  virtual void Initialize() = 0;
  /// A notice with an id replaces the one of that id.
  virtual void Schedule(std::optional<int> id, const Notice& notice) = 0;
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
  virtual void CancelAllDisplayed() = 0;
  virtual void CancelAllScheduled() = 0;
  /// The intent data of the notice that opened the app, if one did.
  virtual std::optional<std::string> OpenedWithIntent() const = 0;

  /// Shows the notices that have fallen due. The app calls it every frame, also in the background.
  virtual void DeliverDue() = 0;
};

}  // namespace quillory
