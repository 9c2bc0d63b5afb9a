/*
 * Keeps the table of topics, runs those that match a filter, and gives them shared means to time
 * work, print rows and play in a throwaway app. Topic objects enter themselves in the table as
 * they are constructed, so it must be filled before RunTopics reads it.
 */
#include "Bench.h"

#include <fmt/format.h>

#include <cstdlib>
#include <ctime>
#include <map>

#include "core/player/PlayerController.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "engine/physics/RigidBody.h"
#include "scenes/gameplay/tables/ObjectiveTable.h"
#include "scenes/gameplay/wiring/Player.h"

namespace quillory::bench {

namespace {

// A local static is made at first use, so topics in other files can register whatever order the
// files are initialised in. The keys are views: a topic's name must outlive the map, as a literal
// does.
std::map<std::string_view, void (*)()>& Topics() {
  static std::map<std::string_view, void (*)()> topics;
  return topics;
}

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::string BudgetOf(const Row& row) {
  // A figure equal to its bound passes, and atMost wins if both bounds are set.
  if (row.atMost) return fmt::format("at most {}: {}", *row.atMost, row.figure <= *row.atMost ? "ok" : "MISSED");
  if (row.atLeast) return fmt::format("at least {}: {}", *row.atLeast, row.figure >= *row.atLeast ? "ok" : "MISSED");
  return "";
}

}  // namespace

Topic::Topic(std::string_view name, void (*measure)()) { Topics()[name] = measure; }

bool RunTopics(std::string_view filter) {
  bool ranAny = false;
  for (const auto& [name, measure] : Topics()) {
    if (name.find(filter) == std::string_view::npos) continue;
    fmt::print("{}\n", name);
    measure();
    ranAny = true;
  }
  return ranAny;
}

void Print(const Row& row) {
  const std::string hash = row.stateHash ? fmt::format("state {:016x}", *row.stateHash) : "";
  fmt::print("  {:<48}{:>10.2f} {:<6}{:<24}{}\n", row.what, row.figure, row.unit, BudgetOf(row), hash);
}

double Milliseconds(const std::function<void()>& work) {
  const double start = ThreadMilliseconds();
  work();
  return ThreadMilliseconds() - start;
}

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  // Takes the nearest rank without interpolating: for 21 values a share of 0.5 gives index 10, for
  // 900 values 0.99 gives 890. The list must not be empty, since size() - 1 would wrap round.
  return values.at(std::lround(share * static_cast<double>(values.size() - 1)));
}

void PutPlayer(Vec3 feet, float yaw) {
  PlayerController& player = *ReferenceManager::Instance.Get()->PlayerController;
  SceneObject& marker = player.object.Parent()->AddChild("Place", feet + kUp * kPlayerCenterHeight, Euler(0, yaw, 0));
  player.TakePlayerTo(marker.transform);
  // Speed from before the move would otherwise carry the player off the spot.
  player.object.Get<RigidBody>().SetVelocity(kZero);
  marker.Destroy();
}

ScratchApp::ScratchApp(AppSetup appSetup, const std::function<void(Preferences&)>& prepare) {
  std::string folder = std::filesystem::temp_directory_path() / "quillory-bench-XXXXXX";
  // mkdtemp overwrites the X's in place, so the folder has its final name only from here on.
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
  appSetup.dataFolder = folder;
  {
    // The game as it is played past the tutorial and its intro, which stop the clock and cover the view.
    Preferences preferences(appSetup.dataFolder);
    preferences.SetInt(PrefsManager::tutorialCompleted.key, 1);
    preferences.SetInt(PrefsManager::currentObjective.key, kTutorialSteps);
    preferences.SetInt(PrefsManager::isFirstTimeCutscene.key, 1);
    if (prepare) prepare(preferences);
    preferences.Flush();
  }
  // Copied before the move, with the data folder already set, so that Reopen finds the same
  // folder.
  setup = appSetup;
  app = std::make_unique<App>(std::move(appSetup));
}

void ScratchApp::Reopen() {
  app->SetPaused(true);
  // Without this, the new app would be constructed while the old one still used the folder.
  app.reset();
  app = std::make_unique<App>(setup);
}

ScratchApp::~ScratchApp() {
  // The path is copied while the app exists, and the app goes before its folder does. The error
  // code keeps a failed removal from throwing out of the destructor.
  const std::filesystem::path folder = app->DataFolder();
  app.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace quillory::bench
