/*
 * Plays the remote service from the local settings under "remote.", and appends what would be
 * reported to the report file under "analytics". Values pass through three maps: SetDefaults fills
 * the defaults and the active values, Fetch reads settings into the fetched ones, and Activate
 * copies those over the active ones, which the getters read. SetDefaults must come before Fetch,
 * since only keys with a default are looked up. Results are settled at the call itself; a delay
 * merely postpones the moment at which they count as done.
 */
#include "services/providers/local/LocalRemoteConfig.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/app/Log.h"
#include "engine/time/Time.h"
#include "services/AppSettings.h"
#include "services/providers/RemoteConfigProvider.h"
#include "services/providers/local/ReportFile.h"

namespace quillory {
namespace {

using FetchStatus = RemoteConfigProvider::FetchStatus;
using Value = RemoteConfigProvider::Value;

/// The setting at `key`, or `absent` when there is none; a value of the wrong type is logged and read as `absent`.
template <class T>
T SettingOr(std::string_view key, T absent) {
  const AppSettings& settings = AppSettings::Current();
  // A missing setting is normal and goes unlogged, unlike one of the wrong type.
  if (!settings.Has(key)) return absent;
  try {
    return settings.Get<T>(key);
  } catch (const std::runtime_error& error) {
    Log::Error("{}", error.what());
    return absent;
  }
}

FetchStatus FetchStatusSetting() {
  const std::string answer = SettingOr<std::string>("remote.fetch", "success");
  if (answer == "success") return FetchStatus::Success;
  if (answer == "failure") return FetchStatus::Failure;
  if (answer == "pending") return FetchStatus::Pending;
  Log::Error("{}: remote.fetch must be success, failure or pending, not {:?}",
             AppSettings::Current().FileOf("remote.fetch"), answer);
  // A misspelt setting counts as a failed fetch, while a missing one counts as success.
  return FetchStatus::Failure;
}

class LocalRemoteConfig : public RemoteConfigProvider {
  static void Append(std::string_view kind, const ReportValues& values) {
    ReportFile::Current().Append("analytics", kind, values);
  }

  void CheckDependencies() override {
    checkDoneAt = Time::RealNow() + SettingOr("remote.dependencyDelaySeconds", 0.0);
    problem = SettingOr<std::string>("remote.dependencies", "available");
    // Any other text becomes the problem itself. DependencyProblem returns it without regard to
    // the delay, so ask IsDependencyCheckDone first.
    if (problem == "available") problem.clear();
  }
  // False until CheckDependencies has been called, as there is no moment to compare with.
  bool IsDependencyCheckDone() const override { return checkDoneAt && Time::RealNow() >= *checkDoneAt; }
  std::string DependencyProblem() const override { return problem; }

  void SetCollectionEnabled(bool enabled) override { Append("collection", {{"enabled", enabled ? "1" : "0"}}); }
  void SetUserProperty(std::string_view name, std::string_view value) override {
    Append("property", {{"name", std::string(name)}, {"value", std::string(value)}});
  }
  void SetDefaults(const std::map<std::string, Value>& values) override {
    defaults = values;
    // Replaces the active values whole, so those activated earlier no longer apply until Activate
    // runs again.
    active = values;
  }

  void Fetch(double /*cacheAgeSeconds*/) override {
    fetchDoneAt = Time::RealNow() + SettingOr("remote.fetchDelaySeconds", 0.0);
    status = FetchStatusSetting();
    // Any result but success empties the fetched values, including those of an earlier fetch.
    fetched = status == FetchStatus::Success ? ReadValues() : std::map<std::string, Value>{};
  }

  bool IsFetchDone() const override { return fetchDoneAt && Time::RealNow() >= *fetchDoneAt; }

  FetchStatus LastFetchStatus() const override {
    if (!fetchDoneAt) return FetchStatus::NoFetchYet;
    // With a delay of 2 seconds, a fetch at 10 reads as Pending until 12, then as the status
    // settled at the call. The setting "pending" stays Pending even after IsFetchDone turns true.
    return IsFetchDone() ? status : FetchStatus::Pending;
  }

  void Activate() override {
    // A call that comes too early is not remembered: the caller must activate again once the fetch
    // has succeeded.
    if (LastFetchStatus() != FetchStatus::Success) return;
    // Merges instead of replacing, so a key that was not fetched keeps its active value.
    for (const auto& [key, value] : fetched) active[key] = value;
  }

  std::optional<int64_t> GetInteger(std::string_view key) const override { return Read<int64_t>(key); }
  std::optional<bool> GetBool(std::string_view key) const override { return Read<bool>(key); }

  void SetConsent(const std::map<std::string, bool>& consent) override {
    ReportValues values;
    for (const auto& [type, granted] : consent) values.emplace_back(type, granted ? "granted" : "denied");
    Append("consent", values);
  }

  void LogEvent(std::string_view name) override { Append("event", {{"name", std::string(name)}}); }
  void LogEvent(std::string_view name, const ReportValues& parameters) override {
    ReportValues values = parameters;
    // The event's name goes in front, as the order of the values is the order in which they are
    // sent.
    values.emplace(values.begin(), "name", name);
    Append("event", values);
  }

  /// The settings' value of each key that has a default, where it is of the default's type.
  std::map<std::string, Value> ReadValues() const {
    std::map<std::string, Value> values;
    for (const auto& [key, value] : defaults) {
      const std::string path = fmt::format("remote.values.{}", key);
      if (!AppSettings::Current().Has(path)) continue;
      try {
        // The type of the default decides how the setting is read. On a mismatch the key is left
        // out, and Activate then does not touch it.
        if (std::holds_alternative<bool>(value)) {
          values[key] = AppSettings::Current().Get<bool>(path);
        } else {
          values[key] = int64_t{AppSettings::Current().Get<int>(path)};
        }
      } catch (const std::runtime_error& error) {
        Log::Error("{}; its default stays in force", error.what());
      }
    }
    return values;
  }

  template <class T>
  std::optional<T> Read(std::string_view key) const {
    const auto found = active.find(std::string(key));
    // Types are not converted: a key whose active value is the integer 1 gives nothing to GetBool.
    if (found == active.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
    return std::get<T>(found->second);
  }

  std::optional<double> checkDoneAt;
  std::string problem;
  std::map<std::string, Value> defaults;
  std::map<std::string, Value> active;
  std::optional<double> fetchDoneAt;
  FetchStatus status = FetchStatus::NoFetchYet;
  std::map<std::string, Value> fetched;
};

}  // namespace

std::unique_ptr<RemoteConfigProvider> MakeLocalRemoteConfig() { return std::make_unique<LocalRemoteConfig>(); }

}  // namespace quillory
