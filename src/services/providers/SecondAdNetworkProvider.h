#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Event.h"
#include "services/providers/AdRevenue.h"

namespace quillory {

enum class SecondAdKind { Interstitial, Rewarded, RewardedInterstitial };

/// One loaded full-screen ad of the second network. Its callbacks come on the main thread.
class SecondNetworkAd {
 public:
  virtual ~SecondNetworkAd() = default;

  virtual bool CanShowAd() const = 0;
  /// The app is paused while it shows, and resumed before OnAdClosed. `rewarded` comes once the ad has paid; an
  /// interstitial never calls it.
  virtual void Show(std::function<void()> rewarded) = 0;
  virtual void Destroy() = 0;

  Event<> OnAdClosed;
  Event<const std::string&> OnAdShowFailed;  ///< With the error.
  Event<const PaidValue&> OnAdPaid;
};

/// An ad network that the game drives itself, without mediation.
class SecondAdNetworkProvider {
 public:
  using Loaded = std::function<void(std::shared_ptr<SecondNetworkAd> ad, const std::string& error)>;

  virtual ~SecondAdNetworkProvider() = default;

  /// Tells the SDK to pause the app while it is in the background and to raise its events on the main thread.
  virtual void Configure(bool pauseInBackground, bool eventsOnMainThread) = 0;
  virtual void Initialize(std::function<void()> completed) = 0;
  /// `loaded` gets the ad, or no ad and the error.
  virtual void Load(SecondAdKind kind, std::string_view adUnitId, Loaded loaded) = 0;
};

}  // namespace quillory
