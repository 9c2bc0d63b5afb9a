#include <chrono>

#include "Bench.h"
#include "engine/terrain/Terrain.h"
#include "scenes/gameplay/GamePlay.h"
#include "scenes/gameplay/tunnel/Drain.h"
#include "scenes/gameplay/tunnel/Underground.h"

namespace quillory::bench {
namespace {

constexpr int kRuns = 5;
constexpr float kTunnelRadius = 0.9f;

/// From the cell's floor down to the drain, round and round within the earth, as a patient player digs it.
Vec3 TunnelAt(float share) {
  const Vec3 middle = kEarth.Center();
  const float angle = share * 6 * kPi;
  const float depth = kEarth.max.y - 0.4f + share * (kDrain.y + 1.9f - kEarth.max.y + 0.4f);
  return {middle.x + 2 * std::sin(angle), depth, middle.z + 2.5f * std::cos(angle)};
}

void DigFinishedTunnel() {
  Terrain& terrain = *Scene::Current().Root().FindAllInChildren<Terrain>().at(0);
  constexpr int kSwings = 400;
  for (int swing = 0; swing <= kSwings; ++swing) {
    const Vec3 at = TunnelAt(static_cast<float>(swing) / kSwings);
    terrain.Edit({.brush = {.position = at, .size = kTunnelRadius}, .texture = 1});
  }
  terrain.Edit({.brush = {.position = kDrain + kUp * 1.9f, .size = kTunnelRadius}, .texture = 1});
  if (!terrain.Persist()) throw std::runtime_error("the tunnel was not stored");
}

void Measure() {
  ScratchApp app({.scenes = {{"GamePlay", BuildGamePlay}}});
  app->Frame(0);
  DigFinishedTunnel();
  std::vector<double> costs;
  for (int run = 0; run < kRuns; ++run) {
    // The scene is built as the app is made, and its objects wake at its first frame. By the time of day, since the
    // player waits for all of it, on whatever thread.
    const auto start = std::chrono::steady_clock::now();
    app.Reopen();
    app->Frame(0);
    costs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  const auto& terrain = *Scene::Current().Root().FindAllInChildren<Terrain>().at(0);
  if (terrain.IsSolid(TunnelAt(0.5f))) throw std::runtime_error("the scene was built without the tunnel");
  Print({.what = "building the gameplay scene, a finished tunnel",
         .figure = Median(costs),
         .unit = "ms",
         .atMost = 1000,
         .stateHash = terrain.Voxels().Hash()});
}

const Topic kTopic("scene", Measure);

}  // namespace
}  // namespace quillory::bench
