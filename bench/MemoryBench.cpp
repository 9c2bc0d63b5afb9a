#include <fmt/format.h>

#include <fstream>
#include <string>

#include "Bench.h"
#include "core/prefs/PrefsManager.h"
#include "scenes/gameplay/GamePlay.h"
#include "services/notifications/NotificationsManager.h"
#include "services/rateus/RateUsManager.h"

namespace quillory::bench {
namespace {

constexpr double kFrame = 1.0 / 30;
constexpr int kDays = 10;

/// MiB of this process's memory that is in use, from the kernel's own count.
double ResidentMiB(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
  }
  throw std::runtime_error(fmt::format("no {} in /proc/self/status", field));
}

/// The game played with nothing drawn, so that no GL driver is loaded: its own memory alone.
void Measure() {
  // He has seen the first lunch's cards, answered about notifications and rated the game, whose panels stop the clock.
  const ScratchApp app({.scenes = {{"GamePlay", BuildGamePlay}}}, [](Preferences& store) {
    for (const auto* key : {&PrefsManager::isLunchCardsShown.key, &PrefsManager::isMeetTheBossCardsShown.key,
                            &PrefsManager::isLunchDirLineShown.key, &NotificationsManager::reqNotifyStatus.key,
                            &RateUsManager::rateUsShown.key}) {
      store.SetInt(*key, 1);
    }
  });
  const int firstDay = PrefsManager::currentDay;
  std::vector<double> atDayEnds;
  for (int day = firstDay; day < firstDay + kDays;) {
    app->Frame(kFrame);
    if (PrefsManager::currentDay == day) continue;
    day = PrefsManager::currentDay;
    atDayEnds.push_back(ResidentMiB("VmRSS:"));
  }
  const double most = ResidentMiB("VmHWM:");
  Print({"most memory in ten game days", most, "MiB", 150});
  Print({"memory at the end of the first day", atDayEnds.front(), "MiB"});
  Print({"memory at the end of the tenth day", atDayEnds.back(), "MiB"});
  Print({"growth from the first day's end to the tenth's", atDayEnds.back() - atDayEnds.front(), "MiB", 4});
}

const Topic kTopic("memory", Measure);

}  // namespace
}  // namespace quillory::bench
