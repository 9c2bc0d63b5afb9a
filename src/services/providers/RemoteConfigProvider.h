#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "services/providers/ReportValues.h"

namespace quillory {

/// The analytics service that also serves the remote values and takes the player's consent. Its answers to the
/// dependency check and the fetch may come later: ask IsDependencyCheckDone and IsFetchDone each frame.
class RemoteConfigProvider {
 public:
  enum class FetchStatus { Success, Failure, Pending, NoFetchYet };
  using Value = std::variant<int64_t, bool>;

  virtual ~RemoteConfigProvider() = default;

  virtual void CheckDependencies() = 0;
  virtual bool IsDependencyCheckDone() const = 0;
  /// Empty when the service can run; else what is missing.
  virtual std::string DependencyProblem() const = 0;

  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  /// The values that a key reads as until fetched values are activated, and when a fetched one cannot be used.
  virtual void SetDefaults(const std::map<std::string, Value>& defaults) = 0;

  /// Fetched values older than `cacheAgeSeconds` are fetched again; 0 always fetches.
  virtual void Fetch(double cacheAgeSeconds) = 0;
  virtual bool IsFetchDone() const = 0;
  virtual FetchStatus LastFetchStatus() const = 0;
  /// The fetched values become those that the keys read.
  virtual void Activate() = 0;

  /// Nothing when the key has neither a default nor a value of that type.
  virtual std::optional<int64_t> GetInteger(std::string_view key) const = 0;
  virtual std::optional<bool> GetBool(std::string_view key) const = 0;

  /// Each consent type by its name ("analytics_storage", "ad_storage", "ad_user_data", "ad_personalization"), true
  /// when granted.
  virtual void SetConsent(const std::map<std::string, bool>& consent) = 0;
  virtual void LogEvent(std::string_view name) = 0;
  virtual void LogEvent(std::string_view name, const ReportValues& parameters) = 0;
};

}  // namespace quillory
