/*
 * Compares the stamps of the static renderers and the fixed lamps with those of the last build,
 * and works out only what a difference calls for. New models lead to a new merge, and either kind
 * of change orders new light for the batches.
 */
#include "engine/render/drawing/StaticScene.h"

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/drawing/Batching.h"

namespace quillory {
namespace {

/// Differs when anything static has come, gone or got another model.
std::vector<uint64_t> StaticStamps() {
  std::vector<uint64_t> stamps;
  for (const MeshRenderer* renderer : MeshRenderer::Running()) {
    if (renderer->IsStatic()) stamps.push_back(renderer->Stamp());
  }
  return stamps;
}

}  // namespace

std::vector<PointLight> CollectLights(bool fixed) {
  std::vector<PointLight> lights;
  for (const Light* light : Light::Running()) {
    if (light->isFixed != fixed || light->intensity <= 0 || light->range <= 0) continue;
    lights.push_back({light->transform.Position(), Rgb(light->color) * light->intensity, light->range});
  }
  return lights;
}

StaticScene::Change StaticScene::Refresh() {
  std::vector<PointLight> lamps = CollectLights(true);
  std::vector<uint64_t> stamps = StaticStamps();
  if (builtStamps == stamps && builtLamps == lamps) return Change::None;
  // Must be asked before the old stamps are overwritten. Going from stamps {1, 2} to {2, 3} keeps
  // 2, so the scene is altered; the first build has nothing to keep.
  const bool keepsAModel = builtStamps && std::ranges::find_first_of(stamps, *builtStamps) != stamps.end();
  // A change of lamps alone leaves the batches as they are.
  if (builtStamps != stamps) Merge();
  builtStamps = std::move(stamps);
  builtLamps = std::move(lamps);
  light.Order(batches, builtLamps);
  return keepsAModel ? Change::Altered : Change::Replaced;
}

void StaticScene::Merge() {
  Drawings drawings;
  for (const MeshRenderer* renderer : MeshRenderer::Running()) {
    if (renderer->IsStatic()) AddDrawings(*renderer, drawings);
  }
  batches = MergeIntoBatches(drawings);
  occluders = FindOccluders(batches);
  blobShadows = BlobShadows(batches);
}

}  // namespace quillory
