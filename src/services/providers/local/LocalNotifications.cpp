/*
 * Holds the schedule in memory and mirrors it to a JSON file: the constructor reads the file, and
 * a change to the schedule or to the stored answer writes it whole again. DeliverDue compares due
 * times with the clock and passes what has fallen due to the notifier, so a notice appears only
 * while something keeps calling it. Due times are absolute, which lets a notice scheduled before a
 * restart still come due after it.
 */
#include "services/providers/local/LocalNotifications.h"

#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <thread>

#include "engine/app/App.h"
#include "engine/app/Log.h"
#include "engine/storage/Files.h"
#include "engine/time/Time.h"
#include "services/AppSettings.h"

namespace quillory {

using Json = nlohmann::json;

std::filesystem::path LocalNotifications::Path() { return App::Current().DataFolder() / "notifications.json"; }

bool LocalNotifications::NotifyDesktop(const std::string& title, const std::string& text) {
  std::string program = "notify-send";
  std::string appName = "--app-name=Quillory";
  // Ends the options, so that a title such as "-5 lives" is read as text.
  std::string endOfOptions = "--";
  // The spawn call takes pointers to mutable characters, hence these local copies, which live
  // until it returns.
  std::string summary = title;
  std::string body = text;
  const std::array<char*, 6> arguments = {program.data(), appName.data(), endOfOptions.data(),
                                          summary.data(), body.data(),    nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) return false;
  // An exited child stays a zombie until it is waited for. The detached thread does that without
  // holding up the caller, and waits again when a signal interrupts it.
  std::thread([child] {
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) continue;
  }).detach();
  // True means that the program was started, not that the notice was seen.
  return true;
}

LocalNotifications::LocalNotifications(AskPlayer ask) : askPlayer(std::move(ask)) { Load(); }

void LocalNotifications::Load() {
  if (!Files::Exists(Path())) return;
  const Files::ReadResult read = Files::Read(Path());
  try {
    if (!read) throw std::runtime_error(read.error);
    const Json file = Json::parse(read.content);
    if (file.contains("allowed")) allowed = file.at("allowed").get<bool>();
    for (const Json& each : file.value("scheduled", Json::array())) {
      Entry entry;
      if (each.contains("id")) entry.id = each.at("id").get<int>();
      entry.notice.title = each.at("title").get<std::string>();
      entry.notice.text = each.at("text").get<std::string>();
      entry.notice.smallIcon = each.value("smallIcon", "");
      entry.notice.largeIcon = each.value("largeIcon", "");
      entry.notice.intentData = each.value("intentData", "");
      if (each.contains("repeatSeconds")) entry.notice.repeatSeconds = each.at("repeatSeconds").get<double>();
      entry.due = each.at("due").get<double>();
      scheduled.push_back(entry);
    }
  } catch (const std::exception& error) {
    // Drops also the entries read before the error, so a damaged file never leaves half a
    // schedule. Without the answer the player counts as not yet asked.
    scheduled.clear();
    allowed.reset();
    (void)Files::SetAside(Path(), error.what());
  }
}

void LocalNotifications::Save() const {
  Json file = Json::object();
  // Written only once there is an answer: a missing key means "not asked", which differs from
  // false.
  if (allowed) file["allowed"] = *allowed;
  file["scheduled"] = Json::array();
  for (const Entry& entry : scheduled) {
    Json each{{"title", entry.notice.title},           {"text", entry.notice.text},
              {"smallIcon", entry.notice.smallIcon},   {"largeIcon", entry.notice.largeIcon},
              {"intentData", entry.notice.intentData}, {"due", entry.due}};
    if (entry.id) each["id"] = *entry.id;
    if (entry.notice.repeatSeconds) each["repeatSeconds"] = *entry.notice.repeatSeconds;
    file["scheduled"].push_back(each);
  }
  if (const Files::Result saved = Files::Replace(Path(), file.dump(2)); !saved) {
    Log::Error("the notification schedule is not kept: {}", saved.error);
  }
}

void LocalNotifications::RequestPermission() {
  // A stored answer wins over the setting, so a later change of the setting has no effect while
  // the file holds one.
  if (allowed) {
    requestStatus = *allowed ? Permission::Allowed : Permission::Denied;
    return;
  }
  const std::string answer = AppSettings::Current().Get<std::string>("notifications.permission");
  const auto store = [this](bool isAllowed) {
    // The dialog may call this long after RequestPermission has returned, so this object must
    // still exist then.
    allowed = isAllowed;
    requestStatus = isAllowed ? Permission::Allowed : Permission::Denied;
    Save();
  };
  // Set before asking, because the dialog may answer at once and its result must not be
  // overwritten.
  requestStatus = Permission::Pending;
  if (answer == "allowed" || answer == "denied") return store(answer == "allowed");
  if (answer != "ask") {
    Log::Error("{}: notifications.permission must be ask, allowed or denied; asking",
               AppSettings::Current().FileOf("notifications.permission"));
  }
  askPlayer(store);
}

bool LocalNotifications::IsPostingAllowed() const { return allowed.value_or(false); }

void LocalNotifications::Schedule(std::optional<int> id, const Notice& notice) {
  // Notices without an id are never replaced; they add up.
  if (id) std::erase_if(scheduled, [&](const Entry& entry) { return entry.id == id; });
  scheduled.push_back({id, notice, Time::Date() + notice.delaySeconds});
  Save();
}

void LocalNotifications::Cancel(int id) {
  if (std::erase_if(scheduled, [&](const Entry& entry) { return entry.id == id; }) > 0) Save();
}

void LocalNotifications::CancelAll() {
  const bool hadAny = !scheduled.empty();
  scheduled.clear();
  if (hadAny) Save();
}

void LocalNotifications::DeliverDue() {
  const double now = Time::Date();
  bool changed = false;
  for (auto entry = scheduled.begin(); entry != scheduled.end();) {
    if (entry->due > now) {
      ++entry;
      continue;
    }
    // A notice that could not be shown still counts as delivered and is not tried again. The flag
    // only limits the log to one line; later notices still go to the notifier.
    if (!notifier(entry->notice.title, entry->notice.text) && !hasNoNotifier) {
      hasNoNotifier = true;
      Log::Info("there is no desktop notifier (notify-send); notices stay in the game");
    }
    changed = true;
    if (entry->notice.repeatSeconds && *entry->notice.repeatSeconds > 0) {
      // Counts from the old due time, so a late call does not shift the rhythm: due at 100,
      // repeated every 60 and delivered at 103, the notice is next due at 160.
      entry->due = std::max(entry->due + *entry->notice.repeatSeconds, now);
      ++entry;
    } else {
      entry = scheduled.erase(entry);
    }
  }
  if (changed) Save();
}

}  // namespace quillory
