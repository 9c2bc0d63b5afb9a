#include "engine/render/lighting/Sweeps.h"

namespace quillory {
namespace {

constexpr float kOcclusionReach = 1.1f;  ///< Metres behind a thing at which most of its shade has faded.

/// A lamp has a shade, which throws its light down into a pool. `below` is 1 straight under it and -1 straight over it.
float Beam(float below) { return 0.8f + 0.25f * below + 1.15f * SmoothStep(0.35f, 0.95f, below); }

Int3 Octant(int number) { return {number & 1 ? 1 : -1, number & 2 ? 1 : -1, number & 4 ? 1 : -1}; }

/// Visits a block of `count` points from its corner `first` on, each after its three neighbours on that side.
template <class Visit>
void Sweep(const Lattice& lattice, Int3 first, Int3 way, Int3 count, Visit visit) {
  for (Int3 step(0); step.z < count.z; ++step.z) {
    for (step.y = 0; step.y < count.y; ++step.y) {
      step.x = 0;
      for (int index = lattice.IndexOf(first + step * way); step.x < count.x; ++step.x, index += way.x)
        visit(step, index);
    }
  }
}

/// Adds `share` of the light that comes from outside along a diagonal. `recovery` of a shadow fades at every point.
void SweepFromOutside(const Lattice& lattice, Int3 way, float recovery, float share, std::vector<float>& sums) {
  std::vector<float> light(lattice.Count());
  const Int3 first = (1 - way) / 2 * (lattice.size - 1);
  const Int3 back = -way * lattice.strides;
  Sweep(lattice, first, way, lattice.size, [&](Int3 step, int index) {
    const auto along = [&](int axis) {
      if (step[axis] == 0) return 1.f;
      return lattice.IsOpen(index, axis, -way[axis]) ? recovery + (1 - recovery) * light[index + back[axis]] : 0.f;
    };
    // The least of lights keeps the sums clear of denormal numbers, which are slow.
    light[index] = (along(2) + along(1) + 1e-9f + along(0)) * (1.f / 3);
    sums[index] += light[index] * share;
  });
}

void SweepLampOctant(const Lattice& lattice, const PointLight& lamp, Int3 way, std::vector<float>& seen,
                     std::vector<LampLight>& sums) {
  const Int3 below = glm::floor((lamp.position - lattice.origin) / lattice.spacing);
  const Int3 first = glm::clamp(below, Int3(0), lattice.size - 2) + (way + 1) / 2;
  const Int3 room = (way + 1) / 2 * lattice.size + (1 - way) / 2 - way * first;
  const Int3 back = -way * lattice.strides;
  const float brightness = Dot(lamp.color, kOne);

  Sweep(lattice, first, way, glm::min(room, CeilToInt(lamp.range / lattice.spacing)), [&](Int3 step, int index) {
    const Vec3 toLamp = lamp.position - lattice.PositionOf(first + step * way);
    const float squared = Dot(toLamp, toLamp) + 1e-4f;
    if (squared >= lamp.range * lamp.range) return;

    const auto along = [&](int axis) {
      const bool isReached = step[axis] > 0 && lattice.IsOpen(index, axis, -way[axis]);
      return isReached ? static_cast<float>(step[axis]) * seen[index + back[axis]] : 0.f;
    };
    const int steps = step.x + step.y + step.z;
    seen[index] = steps == 0 ? 1 : (along(0) + along(1) + along(2)) / static_cast<float>(steps);
    if (seen[index] < 1e-3f) seen[index] = 0;

    const Vec3 direction = toLamp / std::sqrt(squared);
    const float share = seen[index] * lamp.Falloff(squared) * Beam(direction.y);
    sums[index].color += lamp.color * share;
    sums[index].toLamps += direction * (brightness * share);
  });
}

}  // namespace

std::vector<LampLight> SweepLamps(const Lattice& lattice, const std::vector<PointLight>& lamps) {
  std::vector<LampLight> sums(lattice.Count());
  std::vector<float> seen(lattice.Count());
  for (const PointLight& lamp : lamps) {
    for (int octant = 0; octant < 8; ++octant) SweepLampOctant(lattice, lamp, Octant(octant), seen, sums);
  }
  return sums;
}

std::vector<float> SweepOpenness(const Lattice& lattice) {
  std::vector<float> sums(lattice.Count());
  const float recovery = Clamp01(lattice.spacing / kOcclusionReach);
  for (int octant = 0; octant < 8; ++octant) SweepFromOutside(lattice, Octant(octant), recovery, 1.f / 8, sums);
  return sums;
}

std::vector<float> SweepSky(const Lattice& lattice) {
  std::vector<float> sums(lattice.Count());
  for (int octant = 0; octant < 8; ++octant) {
    if (Octant(octant).y < 0) SweepFromOutside(lattice, Octant(octant), 0, 1.f / 4, sums);
  }
  return sums;
}

}  // namespace quillory
