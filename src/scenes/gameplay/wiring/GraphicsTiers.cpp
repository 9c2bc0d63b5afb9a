/*
 * Describes three quality tiers as constants and hands them to a quality manager, along with the
 * camera, the window glass and the layer culling that it works on. The culling distances are
 * shared by the tiers; a tier just says whether culling is used.
 */
#include "scenes/gameplay/wiring/GraphicsTiers.h"

#include "core/settings/LayerCulling.h"
#include "core/settings/QualityManager.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/gameplay/Layers.h"

namespace quillory {
namespace {

constexpr int kClutterDistance = 10;      ///< Metres.
constexpr int kFurnishingsDistance = 13;  ///< Metres.

// The memory bounds of neighbouring tiers meet: 2048 is this tier's maximum and the medium tier's
// minimum, as 4096 is for medium and high. Move both together.
constexpr Quality kLowTier{
    .qualityIndex = Quality::kLow, .qualityMaxMemory = 2048, .useLayerCulling = true, .mainCameraFar = 70};
constexpr Quality kMediumTier{.qualityIndex = Quality::kMedium,
                              .qualityMinMemory = 2048,
                              .qualityMaxMemory = 4096,
                              .useLayerCulling = true,
                              .mainCameraFar = 120,
                              .transparentGlass = true};
// No maximum and no layer culling are given, so the defaults of those fields stand.
constexpr Quality kHighTier{
    .qualityIndex = Quality::kHigh, .qualityMinMemory = 4096, .mainCameraFar = 200, .transparentGlass = true};

}  // namespace

QualityManager& BuildGraphicsTiers(SceneObject& root, Camera& camera, MeshRenderer& windowGlass) {
  SceneObject& tiers = root.AddChild("Graphics tiers");
  auto& culling = tiers.Add<LayerCulling>();
  culling.mainCam = camera;
  culling.CullingLayerDatas = {{Layers::kClutter.Index(), kClutterDistance},
                               {Layers::kFurnishings.Index(), kFurnishingsDistance}};

  auto& quality = tiers.Add<QualityManager>();
  quality.layerCulling = culling;
  quality.virtualCam = camera;
  quality.glassMeshRenderer = windowGlass;
  quality.quality_Low = kLowTier;
  quality.quality_Med = kMediumTier;
  quality.quality_High = kHighTier;
  return quality;
}

}  // namespace quillory
