/*
 * Fills the labels of a debug panel with the screen and banner figures, taken from the ad manager
 * on a tablet and partly from the device elsewhere.
 */
#include "services/ads/BannerDebugger.h"

#include <fmt/format.h>

#include <array>

#include "engine/platform/Device.h"
#include "engine/platform/NumberFormat.h"
#include "engine/render/Screen.h"
#include "engine/text/Label.h"
#include "services/ads/AdsManager.h"

namespace quillory {
namespace {

// Indexed by the numeric value of AdsManager::bannerPosition, so the order must follow that enum;
// at() throws for a value beyond the last name.
constexpr std::array kPositionNames{"Top", "Bottom", "TopLeft", "TopRight", "BottomLeft", "BottomRight", "Center"};

}  // namespace

void BannerDebugger::SetDebugCanvas(bool shown) const { panel->SetActive(shown); }

void BannerDebugger::Refresh(bool isTablet, const AdsManager& ads) const {
  const Int2 size = Screen::Current().size;
  tabletText->SetText(fmt::format("Tablet: {}", isTablet ? "true" : "false"));
  resolutionText->SetText(fmt::format("Resolution: {}x{}", size.x, size.y));
  // Tablets show the DPI stored in the ad manager, other devices their own. Width and height are
  // numbers only on tablets.
  dpiText->SetText(fmt::format("DPI: {}", NumberFormat::Shortest(isTablet ? ads.screenDPI : Device::Current().dpi)));
  widthText->SetText(
      fmt::format("Width: {}", isTablet ? NumberFormat::Shortest(ads.bannerWidthInPixels) : std::string("Adaptive")));
  heightText->SetText(
      fmt::format("Height: {}", isTablet ? NumberFormat::Shortest(ads.bannerHeight) : std::string("Adaptive")));
  positionText->SetText(
      fmt::format("Position: {}", kPositionNames.at(static_cast<size_t>(AdsManager::bannerPosition.Get()))));
}

}  // namespace quillory
