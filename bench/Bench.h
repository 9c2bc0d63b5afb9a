#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/app/App.h"
#include "engine/storage/Preferences.h"

namespace quillory::bench {

/// A topic's file makes one of these at namespace scope; `measure` prints the topic's rows.
struct Topic {
  Topic(std::string_view name, void (*measure)());
};

/// Runs the topics whose name contains `filter`, in the order of their names. False when there is none.
bool RunTopics(std::string_view filter);

struct Row {
  std::string_view what;
  double figure = 0;
  std::string_view unit;
  std::optional<double> atMost;
  std::optional<double> atLeast;
  std::optional<uint64_t> stateHash;  ///< Shows whether a faster version still does the same.
};

void Print(const Row& row);

/// The processor time that this thread spends in `work`, which other programs disturb less than the time of day.
double Milliseconds(const std::function<void()>& work);
/// The value that `share` (0 to 1) of `values` do not exceed.
double Percentile(std::vector<double> values, double share);
inline double Median(std::vector<double> values) { return Percentile(std::move(values), 0.5); }

/// Puts the player of the gameplay scene at a place on the floor, facing `yaw`.
void PutPlayer(Vec3 feet, float yaw);

/// An app without a window, on a data folder that goes with it.
class ScratchApp {
 public:
  /// As for a player past the tutorial; `prepare` fills the preference store further before the first scene is built.
  explicit ScratchApp(AppSetup appSetup = {}, const std::function<void(Preferences&)>& prepare = {});
  ~ScratchApp();

  App* operator->() const { return app.get(); }

  /// Pauses the app, which saves, and makes another on the same data folder: the game as it is started again.
  void Reopen();

 private:
  AppSetup setup;
  std::unique_ptr<App> app;
};

}  // namespace quillory::bench
