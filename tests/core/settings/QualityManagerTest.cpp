/*
 * Checks how the device's memory in megabytes picks a graphics tier, with both sides of each
 * limit, and that the automatic pick leaves a later choice alone.
 */
#include "core/settings/QualityManager.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/gameplay/wiring/GraphicsTiers.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

using enum GraphicsQuality;

using QualityManagerTest = AppTest;

TEST_F(QualityManagerTest, TheDevicesMemoryPicksATierOncePerInstall) {
  const auto build = [](SceneObject& top) { BuildGraphicsTiers(top, top.Add<Camera>(), top.Add<MeshRenderer>()); };
  const auto& quality = *Build(build).FindInChildren<QualityManager>();
  for (const auto& [megabytes, tier] : {std::pair{2048, Low}, {2049, Medium}, {4096, Medium}, {4097, High}}) {
    Device::Current().memorySize = megabytes;
    quality.SetDeviceMemoryBasedQuality();
    EXPECT_EQ(graphicsQuality.Get(), tier) << megabytes;
  }

  // The loop ended on High, so Medium shows that this call still picks. The second call must then
  // keep High, although 3000 megabytes would give Medium.
  Device::Current().memorySize = 3000;
  quality.SetMemoryBasedQuality();
  EXPECT_EQ(graphicsQuality.Get(), Medium);
  quality.SetQualityLevel(Quality::kHigh);
  quality.SetMemoryBasedQuality();
  EXPECT_EQ(graphicsQuality.Get(), High);
}

}  // namespace
}  // namespace quillory
