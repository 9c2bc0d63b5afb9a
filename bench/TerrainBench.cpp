#include "Bench.h"
#include "engine/physics/Physics.h"
#include "engine/terrain/Terrain.h"

namespace quillory::bench {

namespace {

constexpr int kSwings = 1000;
constexpr int kRuns = 5;
constexpr size_t kAround = 10;
constexpr float kLargestRadius = 1.3f;
const Bounds kEarth{{-12, -44, -12}, {12, 0, 12}};

/// A tunnel that winds down, a turn every 60 m, and never meets itself.
Vec3 TunnelAt(float metres) {
  const float angle = metres / 9.5f;
  return {9.5f * std::cos(angle), 0.5f - std::min(metres, 3.f) - metres * 0.055f, 9.5f * std::sin(angle)};
}

/// The cost of each swing at the tunnel's face.
std::vector<double> DigTunnel(Terrain& terrain) {
  std::vector<double> costs;
  float metres = 0;
  while (costs.size() < kSwings) {
    while (!terrain.IsSolid(TunnelAt(metres))) metres += 0.02f;
    const Vec3 face = TunnelAt(metres);
    costs.push_back(Milliseconds([&] {
      terrain.Edit({.brush = {.position = face, .size = kLargestRadius}, .texture = 1, .opacity = 0.5f});
      // Colliders are rebuilt by the next query.
      Physics::CastRay({face, kDown});
    }));
  }
  return costs;
}

/// What the game pays after each swing to keep the tunnel against a crash: one more swing at the face, then its save.
double KeepingASwing(Terrain& terrain) {
  float metres = 0;
  while (!terrain.IsSolid(TunnelAt(metres))) metres += 0.02f;
  terrain.Edit({.brush = {.position = TunnelAt(metres), .size = kLargestRadius}, .texture = 1, .opacity = 0.5f});
  return Milliseconds([&] { terrain.Persist(); });
}

void Measure() {
  std::vector<double> costs(kSwings, kInfinity);
  uint64_t hash = 0;
  double persisting = 0;
  double loading = 0;
  double keeping = kInfinity;
  // Every run digs the same tunnel, so a swing's quickest time is the least disturbed.
  for (int run = 0; run < kRuns; ++run) {
    const ScratchApp app;
    SceneObject& root = Scene::Current().Root();
    auto& terrain = root.AddChild("Dug").Add<Terrain>(Ground{.earth = kEarth});
    Physics::CastRay({kUp, kDown});
    std::ranges::transform(costs, DigTunnel(terrain), costs.begin(), [](double a, double b) { return std::min(a, b); });
    hash = terrain.Voxels().Hash();
    persisting = Milliseconds([&] { terrain.Persist(); });
    keeping = std::min(keeping, KeepingASwing(terrain));
    loading = Milliseconds([&] {
      root.AddChild("Loaded").Add<Terrain>(Ground{.earth = kEarth});
      Physics::CastRay({kUp, kDown});
    });
  }
  // A swing's place in the tunnel stands for those about it, whose median a busy machine disturbs less.
  const auto around = [&](size_t swing) {
    const size_t first = std::min(swing - std::min(swing, kAround), costs.size() - 2 * kAround);
    return Median({costs.begin() + long(first), costs.begin() + long(first + 2 * kAround)});
  };
  Print({"first swing: carve, mesh, collider", costs.front(), "ms"});
  Print({"10th swing, the median of the first 20", around(9), "ms"});
  Print({"1,000th swing, the median of the last 20", around(999), "ms"});
  Print({"1,000th swing against the 10th", around(999) / around(9), "times", 1.5});
  Print({.what = "median swing", .figure = Median(costs), .unit = "ms", .atMost = 2, .stateHash = hash});
  Print({"99th percentile swing", Percentile(costs, 0.99), "ms"});
  Print({"persisting the tunnel", persisting, "ms"});
  Print({"keeping a swing of a long tunnel", keeping, "ms"});
  Print({"loading it, with meshes and colliders", loading, "ms", 1000});
}

const Topic kTopic("terrain", Measure);

}  // namespace

}  // namespace quillory::bench
