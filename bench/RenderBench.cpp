#include <fmt/format.h>

#include <chrono>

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

/// By the time of day, since the driver's threads do most of the work.
double MillisecondsToDraw(Renderer& renderer) {
  const auto start = std::chrono::steady_clock::now();
  renderer.Draw();
  renderer.Finish();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Turns the live camera once round.
void MeasureLevel(Renderer& renderer, const Budget& budget, std::string_view where) {
  graphicsQuality = budget.quality;
  renderer.Draw();
  std::vector<double> times;
  RenderStats most;
  for (int view = 0; view < kViews; ++view) {
    Camera::Live()->transform.SetRotation(Euler(5, 360.f * static_cast<float>(view) / kViews, 0));
    times.push_back(MillisecondsToDraw(renderer));
    most = {std::max(most.drawCalls, renderer.Stats().drawCalls), std::max(most.triangles, renderer.Stats().triangles)};
  }
  Print({.what = fmt::format("{}, {}: 1280x720, median", where, budget.name),
         .figure = 1000 / Median(times),
         .unit = "fps",
         .atLeast = budget.framesASecond});
  Print({fmt::format("{}, {}: most draw calls", where, budget.name), double(most.drawCalls), "", budget.drawCalls});
  Print({fmt::format("{}, {}: most triangles", where, budget.name), double(most.triangles), "", budget.triangles});
}

void Measure() {
  {
    const ScratchApp app({.scenes = {{"GamePlay", BuildGamePlay}}});
    app->SetScreenSize(kSize);
    app->Frame(0);
    UseOffscreenGl(kSize);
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
  app->Frame(1.0 / 60);
  Renderer renderer;
  for (const Budget& budget : kBudgets) MeasureLevel(renderer, budget, "in the hall at lunch");
}

const Topic topic("render", Measure);

}  // namespace
}  // namespace quillory::bench
