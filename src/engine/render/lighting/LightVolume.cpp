#include "engine/render/lighting/LightVolume.h"

#include <future>

#include "engine/render/lighting/Sweeps.h"

namespace quillory {
namespace {

constexpr float kFinestSpacing = 0.2f;  ///< Metres.
constexpr float kMostPoints = 1.5e6f;
constexpr float kThinnestBlocker = 0.035f;  ///< Metres. Bars are thinner: they would be hit or missed by chance.
constexpr float kFittingRadius = 0.45f;     ///< Metres round a lamp within which things are its own fitting.
constexpr float kOpennessOfAWall = 0.72f;   ///< What a flat wall leaves, and what therefore counts as no shade.
constexpr float kDarkestCorner = 0.3f;

/// What the lamps reach of the building, for the land round it may be vast.
Bounds LitBounds(const Drawings& batches, const std::vector<PointLight>& lamps) {
  Bounds built;
  for (const Drawing& batch : batches) {
    if (batch.castsShadow) built.Include(batch.bounds);
  }
  Bounds reached;
  for (const PointLight& lamp : lamps) reached.Include(Bounds::Around(lamp.position, Vec3(lamp.range * 2)));
  if (!built.Intersects(reached)) return built.IsEmpty() ? reached : built;

  Bounds lit{glm::max(built.min, reached.min), glm::min(built.max, reached.max)};
  lit.max.y = built.max.y;
  for (const PointLight& lamp : lamps) lit.Include(lamp.position);
  return lit;
}

bool BlocksLight(const std::array<Vec3, 3>& corners, const std::vector<PointLight>& lamps) {
  const auto [a, b, c] = corners;
  const float longest = std::max({Distance(a, b), Distance(b, c), Distance(c, a)});
  if (Length(Cross(b - a, c - a)) <= kThinnestBlocker * longest) return false;
  return std::ranges::none_of(lamps, [&](const PointLight& lamp) {
    return std::ranges::all_of(corners, [&](Vec3 corner) { return Distance(corner, lamp.position) < kFittingRadius; });
  });
}

void AddSurfaces(const Drawing& batch, const std::vector<PointLight>& lamps, Lattice& lattice) {
  const Mesh& mesh = *batch.mesh;
  for (size_t first = 0; first < mesh.indices.size(); first += 3) {
    const bool glows = mesh.vertices[mesh.indices[first]].glow > 127;
    if (!glows && BlocksLight(mesh.Corners(first), lamps)) {
      lattice.AddSurface(mesh.Corners(first), batch.material->isTwoSided);
    }
  }
}

/// Calls `visit` with the index of each neighbour of a point, and whether the way there is open.
template <class Visit>
void ForNeighbours(const Lattice& lattice, int index, Visit visit) {
  for (int axis = 0; axis < 3; ++axis) {
    for (const int way : {-1, 1}) {
      const int other = index + way * lattice.strides[axis];
      if (other >= 0 && other < static_cast<int>(lattice.Count())) visit(other, lattice.IsOpen(index, axis, way));
    }
  }
}

/// Evens out the steps that the lattice leaves, but never across a surface.
std::vector<Rgba8> Smoothed(const Lattice& lattice, const std::vector<Rgba8>& values) {
  std::vector<Rgba8> smooth(values.size());
  for (int index = 0; index < static_cast<int>(values.size()); ++index) {
    const auto parts = [&](int at) { return glm::ivec4(values[at].r, values[at].g, values[at].b, values[at].a); };
    glm::ivec4 sum = parts(index) * 2 + 4;
    ForNeighbours(lattice, index, [&](int other, bool isOpen) { sum += parts(isOpen ? other : index); });
    const glm::u8vec4 mean = sum >> 3;
    smooth[index] = {mean.x, mean.y, mean.z, mean.w};
  }
  return smooth;
}

/// Points inside walls are blended into the corners of rooms. They take after their darkest neighbour in the air,
/// which neither blackens a corner nor lets the next room's light in.
void FillBuriedPoints(const Lattice& lattice, LightVolume& volume) {
  const auto brightness = [&](int at) { return volume.lamps[at].r + volume.lamps[at].g + volume.flow[at].a; };
  std::vector<bool> isUnfilled(lattice.Count());
  std::vector<int> buried;
  for (int index = 0; index < static_cast<int>(lattice.Count()); ++index) {
    if (!lattice.IsBuried(index)) continue;
    isUnfilled[index] = true;
    buried.push_back(index);
  }
  for (const int index : buried) {
    int darkest = index;
    ForNeighbours(lattice, index, [&](int other, bool isOpen) {
      if (!isOpen && !isUnfilled[other] && (darkest == index || brightness(other) < brightness(darkest)))
        darkest = other;
    });
    volume.lamps[index] = volume.lamps[darkest];
    volume.lamps[index].a = volume.lamps[darkest].a * 7 / 8;
    volume.flow[index] = volume.flow[darkest];
  }
}

void StoreLight(const Lattice& lattice, const std::vector<PointLight>& lamps, LightVolume& volume) {
  auto opennessSweep = std::async(std::launch::async, SweepOpenness, std::cref(lattice));
  auto skySweep = std::async(std::launch::async, SweepSky, std::cref(lattice));
  const std::vector<LampLight> lit = SweepLamps(lattice, lamps);
  const std::vector<float> openness = opennessSweep.get();
  const std::vector<float> sky = skySweep.get();

  volume.lamps.resize(lattice.Count());
  volume.flow.resize(lattice.Count());
  for (size_t i = 0; i < lattice.Count(); ++i) {
    const Vec3 color = lit[i].color / 2.f;
    const Vec3 toLamps = lit[i].toLamps / (Dot(lit[i].color, kOne) + 0.02f) / 2.f + 0.5f;
    const float open = Clamp01(openness[i] / kOpennessOfAWall);
    volume.lamps[i] = Rgba8::From({color.r, color.g, color.b, Lerp(kDarkestCorner, 1.f, open * open)});
    // The root stands in for the light that bounces on from where the sky shines in.
    volume.flow[i] = Rgba8::From({toLamps.x, toLamps.y, toLamps.z, std::sqrt(sky[i] * 2)});
  }
}

}  // namespace

LightVolume BakeLightVolume(const Drawings& batches, const std::vector<PointLight>& lamps) {
  const Bounds bounds = LitBounds(batches, lamps);
  if (bounds.IsEmpty()) return {};
  const Vec3 size = bounds.Size() + 1.f;
  Lattice lattice(bounds, std::max(kFinestSpacing, std::cbrt(size.x * size.y * size.z / kMostPoints)));
  for (const Drawing& batch : batches) {
    if (batch.castsShadow && batch.material->blend == Blend::Opaque) AddSurfaces(batch, lamps, lattice);
  }

  LightVolume volume{lattice.origin, lattice.spacing, lattice.size};
  StoreLight(lattice, lamps, volume);
  auto smoothFlow = std::async(std::launch::async, [&] { return Smoothed(lattice, Smoothed(lattice, volume.flow)); });
  volume.lamps = Smoothed(lattice, volume.lamps);
  volume.flow = smoothFlow.get();
  FillBuriedPoints(lattice, volume);
  return volume;
}

}  // namespace quillory
