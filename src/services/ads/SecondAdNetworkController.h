#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace quillory {

class SecondNetworkAd;
class SecondAdNetworkProvider;
enum class SecondAdKind;
struct PaidValue;

/// Keeps an interstitial, a rewarded ad and a rewarded interstitial of the second network loaded, for the ad manager
/// to fall back on. Its rewards reach Data_Orl from a per-frame step, one a frame.
class SecondAdNetworkController : public Component {
 public:
  /// The last to wake.
  static inline AppWide<Ref<SecondAdNetworkController>> Instance;

  // From the settings; none of them belongs in a log.
  std::string interstitialID;
  std::string rewardAdUnitId;
  std::string rewardInterstitialAdUnitId;

  std::shared_ptr<SecondNetworkAd> interstitialAd;
  std::shared_ptr<SecondNetworkAd> rewardedAd;
  std::shared_ptr<SecondNetworkAd> rewardedInterstitialAd;

  bool giveReward = false;       ///< The rewarded ad paid, and the next frame hands it on.
  bool giveRewardInter = false;  ///< The same for the rewarded interstitial.
  double revenue = 0;            ///< The last paid value, in its currency's units.

  /// Held and able to show; asks for no load.
  bool IsInterstitialAvailable() const;
  void RequestAndLoadInterstitialAd();
  void RequestAndLoadRewardedAd();
  void RequestAndLoadRewardedInterstitialAd();
  /// When not, a load is asked for.
  bool isRewardedAdLoaded();
  bool isRewardedIntLoaded();
  /// False, and a load asked for, when there is none to show.
  bool ShowRewardAd();
  bool ShowRewardedInterstitialAd();
  bool ShowInterstitialAd();
  void DestroyInterstitialAd();
  static bool isRamAvailable() { return true; }

  /// The attribution report of one paid showing: `revenue` is the micro-units over a million, in single precision.
  void ReportPaid(SecondAdKind kind, const PaidValue& value);

 private:
  void OnWake() override { Instance = *this; }
  void OnStart() override;
  void OnFrame() override;

  static SecondAdNetworkProvider* Sdk();
  std::shared_ptr<SecondNetworkAd>& Held(SecondAdKind kind);
  const std::string& UnitOf(SecondAdKind kind) const;
  void Load(SecondAdKind kind);
  void Hold(SecondAdKind kind, std::shared_ptr<SecondNetworkAd> ad);
  bool IsLoaded(SecondAdKind kind);
  bool Show(SecondAdKind kind);
};

}  // namespace quillory
