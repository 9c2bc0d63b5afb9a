#include "engine/render/drawing/StaticScene.h"

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/drawing/Batching.h"

namespace quillory {
namespace {

/// Differs when anything static has come, gone or got another model.
std::vector<double> Fingerprint(const std::vector<PointLight>& lamps) {
  std::vector<double> figures;
  for (const MeshRenderer* renderer : MeshRenderer::Running()) {
    if (renderer->IsStatic()) figures.push_back(static_cast<double>(renderer->Stamp()));
  }
  for (const auto& [position, color, range] : lamps) {
    figures.insert(figures.end(), {position.x, position.y, position.z, color.r, color.g, color.b, range});
  }
  return figures;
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

std::optional<LightVolume> StaticScene::Refresh() {
  const std::vector<PointLight> lamps = CollectLights(true);
  std::vector<double> fingerprint = Fingerprint(lamps);
  if (builtFrom == fingerprint) return std::nullopt;
  builtFrom = std::move(fingerprint);

  Drawings drawings;
  for (const MeshRenderer* renderer : MeshRenderer::Running()) {
    if (renderer->IsStatic()) AddDrawings(*renderer, drawings);
  }
  batches = MergeIntoBatches(drawings);
  occluders = FindOccluders(batches);
  blobShadows = BlobShadows(batches);
  return BakeLightVolume(batches, lamps);
}

}  // namespace quillory
