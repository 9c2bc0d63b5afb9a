#include "scenes/gameplay/wiring/Day.h"

#include "art/sky/Skies.h"
#include "engine/render/Environment.h"
#include "prison/clock/DayManager.h"
#include "prison/clock/DayNightSunCycle.h"
#include "scenes/gameplay/sky/SunArc.h"
#include "scenes/gameplay/wiring/Player.h"
#include "services/reporting/DayPartAnalyticsWatcher.h"
#include "services/reporting/UserPlayTimeTracker.h"

namespace quillory {
namespace {

/// Sun and moon stand behind the cells, and shine in at their windows.
DayNightSunCycle& BuildSky(SceneObject& root, DayManager& clock) {
  SceneObject& sky = root.AddChild("Environment");
  auto& environment = sky.Add<Environment>();
  environment.night.sunDirection = {0.22f, -0.6f, -0.77f};
  environment.daySky = DaySky();
  environment.nightSky = NightSky(environment.night.sunDirection);

  auto& sun = sky.Add<SunArc>();
  sun.clock = clock;
  sun.environment = environment;

  auto& cycle = sky.Add<DayNightSunCycle>();
  cycle.dayManager = clock;
  cycle.skyboxMaterial = environment;
  cycle.dawnStart = 3.5f;
  cycle.dawnEnd = clock.startTime;  // The player wakes, and a new game begins, in full daylight.
  cycle.duskStart = 19;
  cycle.duskEnd = 21.5f;
  return cycle;
}

}  // namespace

void BuildDay(SceneObject& root, ReferenceManager& registry) {
  auto& clock = root.AddChild("Day").Add<DayManager>();
  clock.dayDuration = 1440;
  clock.fadeDuration = 0.8f;
  clock.sleepAnimWait = 2.4f;
  // Beside the bunk and clear of the hole, which the player may have left open.
  clock.playerWakeUpPos = root.AddChild("WakeUpPoint", {-0.2f, kPlayerCenterHeight, 4.35f}, Euler(6, 176, 0)).transform;
  clock.dayNightSunCycle = BuildSky(root, clock);
  registry.DayManager = clock;

  SceneObject& reports = root.AddChild("DayReports");
  reports.Add<UserPlayTimeTracker>();
  reports.Add<DayPartAnalyticsWatcher>().dayManager = clock;
}

}  // namespace quillory
