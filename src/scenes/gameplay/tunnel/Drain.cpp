/*
 * Shapes the room in the earth for the drain, and builds the drain itself with its colliders,
 * running water, lights and ladder spot. The hollows are placed in the world, so `kDrain` is added
 * to each; the lights and the spot are placed relative to the drain object.
 */
#include "scenes/gameplay/tunnel/Drain.h"

#include "art/textures/Patterns.h"
#include "art/tunnel/Sewer.h"
#include "core/utilities/UVScroller_C.h"
#include "engine/render/Light.h"

namespace quillory {
namespace {

Brush Cube(Vec3 offset, float size) {
  return {.shape = BrushShape::RoundedCube, .position = kDrain + offset, .size = size};
}

void AddDaylight(SceneObject& drain, Vec3 position, float intensity, float range) {
  auto& light = drain.AddChild("Daylight", position).Add<Light>();
  light.color = Lerp(kWhite, Palette::kSky, 0.35f);
  light.intensity = intensity;
  light.range = range;
}

}  // namespace

std::vector<Brush> DrainHollows() {
  constexpr float kCaveSize = 1.25f;
  std::vector<Brush> hollows;
  for (const float x : {-2.2f, -0.75f, 0.75f, 2.2f}) {
    hollows.push_back(Cube({x, 1.25f, 0}, 1.65f));
    for (const float z : {-4.9f, -3.5f, -2.1f}) {
      // Taken before the two pushes, so that each rounded lump gets a seed of its own: 1, 3 and 5
      // in the first column, 8 in the next. A hollow added earlier would reshape all the later
      // lumps.
      const int seed = static_cast<int>(hollows.size());
      hollows.push_back(Cube({x, kCaveSize - 0.02f, z}, kCaveSize));
      hollows.push_back({.position = kDrain + Vec3(x + Scatter(seed, 1) - 0.5f, 1.9f, z + Scatter(seed, 2) - 0.5f),
                         .size = 0.85f + 0.45f * Scatter(seed, 3)});
    }
  }
  // Two more above these, in line with the shaft.
  for (const float y : {3.f, 4.5f}) hollows.push_back(Cube(Flat(kSewerShaft.Center()) + kUp * y, 0.95f));
  return hollows;
}

Transform& BuildDrain(SceneObject& underground) {
  // Not static: this far down it would only spread the baked light thinner.
  SceneObject& drain = Place(underground, "Drain", Sewer() + SewerDaylight(), {kDrain});
  AddColliders(drain, SewerColliders());
  Place(drain, "Water", SewerWater()).Add<UVScroller_C>().MainoffsetX = 0.35f;

  const Vec3 shaft = Flat(kSewerShaft.Center());
  AddDaylight(drain, shaft + kUp * 4.f, 0.5f, 2.5f);
  AddDaylight(drain, {shaft.x, 1.5f, -0.3f}, 0.6f, 5);
  AddDaylight(drain, {0, 1.2f, -3.6f}, 0.75f, 5.5f);  // What spills into the cave.
  // Below the shaft's middle, at floor height, against the wall at the sewer's greatest z.
  return Mark(drain, "LadderSpot", {{shaft.x, 0, kSewer.max.z}});
}

}  // namespace quillory
