/*
 * Turns a tier number into culling, view distance and glass settings. Choices by number and by
 * memory both end in SetQualityLevel, which clamps and saves the number, sets the shared
 * graphicsQuality and then applies the matching Quality record through SetGraphics.
 */
#include "core/settings/QualityManager.h"

#include "core/prefs/PrefsManager.h"
#include "core/settings/LayerCulling.h"
#include "engine/app/Log.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/MeshRenderer.h"

namespace quillory {

void QualityManager::OnStart() { SetQualityLevel(PrefsManager::graphicsSettings); }

void QualityManager::SetQualityLevel(int tier) const {
  tier = std::clamp(tier, Quality::kLow, Quality::kHigh);
  PrefsManager::graphicsSettings = tier;
  graphicsQuality = static_cast<GraphicsQuality>(tier);
  // The clamp above keeps this index inside the array, whose order must follow kLow, kMedium,
  // kHigh.
  SetGraphics(*std::array{&quality_Low, &quality_Med, &quality_High}[tier]);
  SendDebug(fmt::format("Quality Set to : {}", tier));
}

void QualityManager::SetGraphics(const Quality& quality) const {
  layerCulling->SetLayerCulling(quality.useLayerCulling);
  virtualCam->farClip = quality.mainCameraFar;
  glassMeshRenderer->SetEnabled(quality.transparentGlass);
}

void QualityManager::SetMemoryBasedQuality() const {
  const Pref<int> wasChosen{"SetInitialQuality", 0, Flush::Later};
  // Only the key's existence counts, not its value. It is written after the choice, so later calls
  // leave the player's own tier alone.
  if (wasChosen.Exists()) return;
  SetDeviceMemoryBasedQuality();
  wasChosen = 1;
}

void QualityManager::SetDeviceMemoryBasedQuality() const {
  // Lower bounds are exclusive and upper ones inclusive: if Low ends and Medium begins at 3000, a
  // device with 3000 gets Low and one with 3001 gets Medium.
  const int systemMemory = isDebug ? systemMemoryDebug : Device::Current().memorySize;
  if (systemMemory <= quality_Low.qualityMaxMemory) {
    SetQualityLevel(quality_Low.qualityIndex);
  } else if (systemMemory > quality_Med.qualityMinMemory && systemMemory <= quality_Med.qualityMaxMemory) {
    SetQualityLevel(quality_Med.qualityIndex);
  } else if (systemMemory > quality_High.qualityMinMemory) {
    SetQualityLevel(quality_High.qualityIndex);
  }
}

void QualityManager::SendDebug(std::string_view message) const {
  if (isDebug) Log::Error("QUALITY-MANAGER : {}", message);
}

}  // namespace quillory
