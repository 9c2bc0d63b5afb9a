#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "services/providers/NotificationProvider.h"

namespace quillory {

/// Keeps the schedule and the player's answer in notifications.json in the data folder, and hands a notice that
/// falls due to the desktop's notifier. The settings' "notifications.permission" is "ask" for the game's own
/// permission dialog, or the answer of a platform that asks nothing: "allowed" or "denied".
class LocalNotifications : public NotificationProvider {
 public:
  /// Shows the permission dialog; the answer comes back later, true for allowed.
  using AskPlayer = std::function<void(std::function<void(bool allowed)> answer)>;
  /// Shows a notice now; false when there is no notifier.
  using Notifier = std::function<bool(const std::string& title, const std::string& text)>;

  static std::filesystem::path Path();
  /// Runs notify-send with the title and the text, waiting for nothing.
  static bool NotifyDesktop(const std::string& title, const std::string& text);

  explicit LocalNotifications(AskPlayer ask);

  void RequestPermission() override;
  Permission PermissionRequestStatus() const override { return requestStatus; }
  bool IsPostingAllowed() const override;

  void Initialize() override {}
  void Schedule(std::optional<int> id, const Notice& notice) override;
  void Cancel(int id) override;
  void CancelAll() override;
  void CancelAllDisplayed() override {}
  void CancelAllScheduled() override { CancelAll(); }
  std::optional<std::string> OpenedWithIntent() const override { return std::nullopt; }
  void DeliverDue() override;

  Notifier notifier = NotifyDesktop;

 private:
  struct Entry {
    std::optional<int> id;
    Notice notice;
    double due = 0;  ///< Seconds since 1970.
  };

  void Load();
  void Save() const;

  AskPlayer askPlayer;
  Permission requestStatus = Permission::Pending;
  std::optional<bool> allowed;  ///< The player's stored answer.
  std::vector<Entry> scheduled;
  bool hasNoNotifier = false;
};

}  // namespace quillory
