#pragma once

#include <vector>

#include "engine/render/lighting/Lattice.h"
#include "engine/render/lighting/PointLight.h"

// Light is swept through a lattice away from where it comes from: each point takes a mix of what its three neighbours
// on that side have. That costs the same however much there is in the way, and shadows soften with distance.
namespace quillory {

struct LampLight {
  Vec3 color;
  Vec3 toLamps;  ///< Each lamp's direction, weighted by the sum of the colour that it gives.
};

std::vector<LampLight> SweepLamps(const Lattice& lattice, const std::vector<PointLight>& lamps);
/// For each point, 0 to 1: how free it is of things close by.
std::vector<float> SweepOpenness(const Lattice& lattice);
/// For each point, 0 to 1: how much of the sky it sees.
std::vector<float> SweepSky(const Lattice& lattice);

}  // namespace quillory
