#include "scenes/gameplay/tunnel/Underground.h"

#include "art/textures/Earths.h"
#include "art/textures/Surfaces.h"
#include "art/tunnel/Strata.h"
#include "engine/render/TerrainRenderer.h"
#include "engine/terrain/Terrain.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/rooms/PlayerCell.h"
#include "scenes/gameplay/tunnel/Drain.h"

namespace quillory {
namespace {

Terrain& BuildEarth(SceneObject& underground) {
  SceneObject& earth = underground.AddChild("Earth");
  earth.tag = "Ground";
  earth.SetLayer(Layers::kGround);
  auto& terrain = earth.Add<Terrain>(Ground{.earth = kEarth,
                                            .earthTexture = static_cast<int>(Earth::Soil),
                                            .rockTexture = static_cast<int>(Earth::Bedrock),
                                            .hollows = DrainHollows()});
  auto& renderer = earth.Add<TerrainRenderer>();
  for (const Earth kind : {Earth::Soil, Earth::Clay, Earth::Gravel, Earth::Bedrock}) {
    renderer.textures.at(static_cast<size_t>(kind)) = MaterialOf(kind)->texture;
  }
  renderer.metresPerTile = kEarthMetresPerTile;
  renderer.strata = StrataTints();
  renderer.strataDepth = kStrataDepth;
  // The foundation lies on all of it but the mouth.
  renderer.isTopCovered = true;
  renderer.topOpenings = {kTunnelMouth};
  return terrain;
}

/// Stands just proud of the terrain's own rock and lacks its tag, so that a swing at rock is refused, not wasted.
void BuildRock(SceneObject& underground) {
  constexpr float kProud = 0.06f;
  SceneObject& rock = underground.AddChild("Rock");
  rock.SetLayer(Layers::kGround);
  const Bounds inside{kEarth.min + kProud, kEarth.max + Vec3(-kProud, 1, -kProud)};
  AddColliders(rock, Pierced({kEarth.min - 1.f, kEarth.max + Vec3(1, 0, 1)}, {inside}));
}

/// One lid over all the earth, whatever floors lie above it.
void BuildFoundation(SceneObject& underground) {
  const Bounds slab{{kEarth.min.x - 0.5f, kEarth.max.y - 0.02f, kEarth.min.z - 0.5f},
                    {kEarth.max.x + 0.5f, kEarth.max.y + 0.1f, kEarth.max.z + 0.5f}};
  const Blocks lid = Pierced(slab, {{kTunnelMouth.min + Vec3(-0.01f, -1, -0.01f), kTunnelMouth.max + 0.01f}});
  AddColliders(Place(underground, "Foundation", Clad(ShapeOf(lid), Surface::Concrete, Palette::kConcrete)), lid);
}

}  // namespace

Underground BuildUnderground(SceneObject& root) {
  SceneObject& underground = root.AddChild("Underground");
  BuildRock(underground);
  BuildFoundation(underground);
  return {.terrain = BuildEarth(underground), .ladderSpot = BuildDrain(underground)};
}

}  // namespace quillory
