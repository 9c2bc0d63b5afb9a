/*
 * Measures how fast the gameplay scene is drawn off screen at each quality level, first in the
 * cell and then in the hall. Measure prepares an app and a renderer; MeasureLevel turns the live
 * camera in steps of ten degrees and times a draw at each. No game frame runs between those draws,
 * so the levels are compared on the same moment. The offscreen GL is set up once, before the first
 * renderer, and the second renderer relies on it too.
 */
#include <fmt/format.h>
#include <sys/resource.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "Bench.h"
#include "core/prefs/PrefsManager.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/window/OffscreenGl.h"
#include "scenes/gameplay/GamePlay.h"

namespace quillory::bench {
namespace {

constexpr int kViews = 36;
constexpr Int2 kSize{1280, 720};

struct Budget {
  GraphicsQuality quality;
  std::string_view name;
  double framesASecond;
  double drawCalls;
  double triangles;
};

constexpr Budget kBudgets[] = {
    {GraphicsQuality::Low, "low", 60, 150, 100'000},
    {GraphicsQuality::Medium, "medium", 25, 300, 200'000},
    {GraphicsQuality::High, "high", 25, 300, 200'000},
};

/// Milliseconds of processor time spent by all of this process's threads.
double ProcessMilliseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto milliseconds = [](timeval time) { return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3; };
  // User and system time of all threads add up, so this can exceed the time elapsed: four threads
  // busy for 5 ms count as 20 ms.
  return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

struct DrawCost {
  double milliseconds;        ///< By the time of day, since the driver's threads do most of the work.
  double threadMilliseconds;  ///< Of processor time on all threads, which other programs on the machine disturb less.
};

DrawCost CostToDraw(Renderer& renderer) {
  const auto start = std::chrono::steady_clock::now();
  const double processStart = ProcessMilliseconds();
  renderer.Draw();
  // Belongs inside the timed span: GL may return from a draw command before the work is done, and
  // the clocks would then miss it.
  renderer.Finish();
  return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
          ProcessMilliseconds() - processStart};
}

double MillisecondsToDraw(Renderer& renderer) { return CostToDraw(renderer).milliseconds; }

/// Frames a second count only on a machine that has its cores to spare.
void PrintLoad() {
  double load = 0;
  // The file's first number is the load average over one minute. A load of 4 on 8 hardware threads
  // prints 0.5; more than 1 misses the bound.
  std::ifstream("/proc/loadavg") >> load;
  Print({"the machine's load, against its cores", load / std::thread::hardware_concurrency(), "", 1});
}

/// Turns the live camera once round.
void MeasureLevel(Renderer& renderer, const Budget& budget, std::string_view where) {
  graphicsQuality = budget.quality;
  // Not timed, so that what a change of quality makes the renderer do once is not charged to the
  // first view.
  renderer.Draw();
  std::vector<double> times;
  std::vector<double> work;
  RenderStats most;
  for (int view = 0; view < kViews; ++view) {
    Camera::Live()->transform.SetRotation(Euler(5, 360.f * static_cast<float>(view) / kViews, 0));
    const DrawCost cost = CostToDraw(renderer);
    times.push_back(cost.milliseconds);
    work.push_back(cost.threadMilliseconds);
    // Each maximum is kept on its own, so the two may come from different views.
    most = {std::max(most.drawCalls, renderer.Stats().drawCalls), std::max(most.triangles, renderer.Stats().triangles)};
  }
  // A median of 40 ms gives 1000 / 40 = 25 fps, which just meets a bound of 25.
  Print({.what = fmt::format("{}, {}: 1280x720, median", where, budget.name),
         .figure = 1000 / Median(times),
         .unit = "fps",
         .atLeast = budget.framesASecond});
  Print({fmt::format("{}, {}: processor time a frame, all threads", where, budget.name), Median(work), "ms"});
  Print({fmt::format("{}, {}: most draw calls", where, budget.name), double(most.drawCalls), "", budget.drawCalls});
  Print({fmt::format("{}, {}: most triangles", where, budget.name), double(most.triangles), "", budget.triangles});
}

void Measure() {
  PrintLoad();
  {
    const ScratchApp app({.scenes = {{"GamePlay", BuildGamePlay}}});
    app->SetScreenSize(kSize);
    // Objects wake at an app's first frame; one of zero length readies the scene without letting
    // time pass.
    app->Frame(0);
    UseOffscreenGl(kSize);
    // Declared after the app, so it is destroyed before it. The block ends both before the next
    // app is made.
    Renderer renderer;
    Print({"first picture: textures, light, shaders", MillisecondsToDraw(renderer), "ms"});
    for (const Budget& budget : kBudgets) MeasureLevel(renderer, budget, "in the cell");
  }
  // Everybody is in the hall, seated or at his post.
  const ScratchApp app({.scenes = {{"GamePlay", BuildGamePlay}}},
                       [](Preferences& store) { store.SetFloat(PrefsManager::timeOfDay.key, 13); });
  app->SetScreenSize(kSize);
  for (int frame = 0; frame < 120; ++frame) app->Frame(1.0 / 60);
  PutPlayer({17, 0, -3}, 90);
  // One more frame lets the scene catch up with the player's new place before anything is drawn.
  app->Frame(1.0 / 60);
  Renderer renderer;
  for (const Budget& budget : kBudgets) MeasureLevel(renderer, budget, "in the hall at lunch");
}

const Topic topic("render", Measure);

}  // namespace
}  // namespace quillory::bench
