#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/state/BannerPosition.h"
#include "engine/scene/Event.h"
#include "services/providers/AdRevenue.h"

namespace quillory {

enum class MediationFormat { Banner, Interstitial, Rewarded, AppOpen };

/// The ad-mediation network: it picks, for each ad unit, whichever of its networks pays best. Every callback comes on
/// the main thread and names the ad unit.
class MediationAdsProvider {
 public:
  virtual ~MediationAdsProvider() = default;

  /// `initialized` comes once, when the SDK can load ads.
  virtual void Initialize(std::string_view sdkKey, std::function<void()> initialized) = 0;
  virtual bool IsInitialized() const = 0;

  virtual void Load(MediationFormat format, std::string_view adUnitId) = 0;
  virtual bool IsReady(MediationFormat format, std::string_view adUnitId) const = 0;
  /// A full-screen ad: the app is paused while it shows, and resumed before OnAdHidden.
  virtual void Show(MediationFormat format, std::string_view adUnitId) = 0;

  // The banner: created hidden, then shown and hidden at will.
  virtual void SetBannerExtraParameter(std::string_view adUnitId, std::string_view key, std::string_view value) = 0;
  virtual void SetBannerWidth(std::string_view adUnitId, float pixels) = 0;
  virtual void CreateBanner(std::string_view adUnitId, BannerPosition position, bool transparentBackground) = 0;
  virtual void ShowBanner(std::string_view adUnitId) = 0;
  virtual void HideBanner(std::string_view adUnitId) = 0;
  virtual bool IsTablet() const = 0;
  /// Of a banner `widthPixels` wide, in pixels.
  virtual float AdaptiveBannerHeight(float widthPixels) const = 0;

  virtual void ShowMediationDebugger() = 0;

  Event<MediationFormat, const std::string&> OnAdLoaded;
  Event<MediationFormat, const std::string&, const std::string&> OnAdLoadFailed;  ///< With the error.
  Event<MediationFormat, const std::string&> OnAdDisplayFailed;
  Event<MediationFormat, const std::string&> OnAdHidden;
  /// The rewarded ad has been watched long enough to pay.
  Event<const std::string&> OnAdReceivedReward;
  /// With the SDK's own text for the format.
  Event<MediationFormat, const AdImpression&, const std::string&> OnAdRevenuePaid;
};

}  // namespace quillory
