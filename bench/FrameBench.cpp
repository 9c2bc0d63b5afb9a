/*
 * Times gameplay frames at several places and prints the median, the slow end and the speed
 * against real time. Each place gets a new app whose preferences already hold the hour, 180 frames
 * to settle, and then 900 frames timed one by one after the player is put there.
 */
#include <fmt/format.h>

#include "Bench.h"
#include "core/prefs/PrefsManager.h"
#include "scenes/gameplay/GamePlay.h"

namespace quillory::bench {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kSettlingFrames = 180;
constexpr int kMeasuredFrames = 900;

/// Somewhere the player stands, at an hour when the most goes on there.
struct Place {
  std::string_view name;
  float hour;
  Vec3 feet;
  float yaw;
};

constexpr Place kPlaces[] = {
    {"in the cell by day", 10, {0, 0, 2}, 180},
    {"in the corridor by day", 10, {0, 0, -2.2f}, 90},
    {"in the hall at lunch", 13, {14, 0, -3}, 90},
};

void Measure() {
  for (const Place& place : kPlaces) {
    const ScratchApp app({.scenes = {{"GamePlay", BuildGamePlay}}},
                         [&](Preferences& store) { store.SetFloat(PrefsManager::timeOfDay.key, place.hour); });
    for (int frame = 0; frame < kSettlingFrames; ++frame) app->Frame(kFrame);
    PutPlayer(place.feet, place.yaw);
    std::vector<double> costs;
    for (int frame = 0; frame < kMeasuredFrames; ++frame) costs.push_back(Milliseconds([&] { app->Frame(kFrame); }));
    double total = 0;
    for (const double cost : costs) total += cost;
    Print({fmt::format("{}: median frame", place.name), Median(costs), "ms", 1});
    Print({fmt::format("{}: 99th percentile frame", place.name), Percentile(costs, 0.99), "ms", 4});
    // The 900 frames stand for 15,000 ms of play. If they cost 75 ms in all, the figure is 200;
    // the bound of 100 allows 150 ms, a mean of a sixth of a millisecond a frame.
    Print({.what = fmt::format("{}: play against real time", place.name),
           .figure = kMeasuredFrames * kFrame * 1000 / total,
           .unit = "times",
           .atLeast = 100});
  }
}

const Topic kTopic("frame", Measure);

}  // namespace
}  // namespace quillory::bench
