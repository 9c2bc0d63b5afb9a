/*
 * Plays both ad networks on the device: each load waits for the real seconds in the settings, then
 * succeeds or fails as they say. The mediation side keeps one slot for each format, which a
 * full-screen ad empties as it shows, so it must be loaded again before the next show. The second
 * network hands out ad objects instead, each good for one show. Full-screen ads of both share one
 * screen, so a show is refused while another ad is up. The delays also run as tasks of that
 * screen.
 */
#include "scenes/providers/HouseAdNetworks.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "engine/platform/Device.h"
#include "engine/time/Routine.h"
#include "scenes/providers/HouseAdScreen.h"
#include "scenes/providers/HouseBanner.h"
#include "services/AppSettings.h"
#include "services/providers/Providers.h"

namespace quillory {
namespace {

/// How a format of a network answers a load.
enum class Fill { Fills, Fails, Delays };

// Delays differs from Fills in its wait alone: the loads below test for Fails and let both others
// end in a loaded ad.
struct Answer {
  Fill fill = Fill::Fills;
  float seconds = 1;  ///< Real time until it answers.
};

// The key is the section and the format joined by a dot, so "ads.mediation" and "banner" read
// "ads.mediation.banner". The seconds are shared by the formats of a section, and delaySeconds is
// read only when the value is "delay".
Answer AnswerOf(const std::string& section, const std::string& format) {
  const AppSettings& settings = AppSettings::Current();
  const std::string key = section + "." + format;
  const std::string value = settings.Get<std::string>(key);
  const auto seconds = [&](const char* name) { return static_cast<float>(settings.Get<double>(section + "." + name)); };
  if (value == "fill") return {Fill::Fills, seconds("loadSeconds")};
  if (value == "fail") return {Fill::Fails, seconds("loadSeconds")};
  if (value == "delay") return {Fill::Delays, seconds("delaySeconds")};
  throw std::runtime_error(
      fmt::format("{}: {} is \"{}\", and not fill, fail or delay", settings.FileOf(key), key, value));
}

// The parameters are taken by value because the coroutine keeps its own copies while it waits; a
// reference to a caller's temporary would be dead by the time of the call.
Task AfterRealSeconds(float seconds, std::function<void()> call) {
  const RealSeconds wait(seconds);
  co_await wait;
  call();
}

/// The mediation network, filled with house ads.
class HouseMediation : public MediationAdsProvider {
 public:
  HouseMediation(HouseAdScreen& adScreen, HouseBanner& adBanner) : screen(adScreen), banner(adBanner) {
    const AppSettings& settings = AppSettings::Current();
    networkName = settings.Get<std::string>("ads.mediation.network");
    revenue = settings.Get<double>("ads.mediation.revenue");
    bannerRevenue = settings.Get<double>("ads.mediation.bannerRevenue");
    for (const auto& [format, name] : kNames) answers[format] = AnswerOf("ads.mediation", name);
    // A banner is paid for through this hook and not when it loads. The unit is read when the hook
    // runs, so it is the one that CreateBanner stored last.
    banner.shown = [this] {
      OnAdRevenuePaid.Raise(MediationFormat::Banner, {bannerRevenue, networkName, bannerUnit}, "BANNER");
    };
  }

  void Initialize(std::string_view /*sdkKey*/, std::function<void()> initialized) override {
    After(0.2f, [this, initialized = std::move(initialized)] {
      // Set first, so that code run by the callback already finds the network initialized.
      isInitialized = true;
      initialized();
    });
  }
  bool IsInitialized() const override { return isInitialized; }

  // A format seen for the first time gets an Empty slot from the map, as Empty is the enum's zero
  // value. A load while another is under way or an ad is ready is dropped without an event, even
  // for another ad unit, since slots go by format.
  void Load(MediationFormat format, std::string_view adUnitId) override {
    Slot& slot = slots[format];
    if (slot != Slot::Empty) return;
    slot = Slot::Loading;
    const Answer answer = answers.at(format);
    // The unit is copied into a string because the view may not outlive the wait.
    After(answer.seconds, [this, format, answer, unit = std::string(adUnitId)] {
      if (answer.fill == Fill::Fails) {
        // The slot changes before the event, so a listener can load again at once.
        slots[format] = Slot::Empty;
        OnAdLoadFailed.Raise(format, unit, "No fill");
        return;
      }
      slots[format] = Slot::Ready;
      OnAdLoaded.Raise(format, unit);
    });
  }

  bool IsReady(MediationFormat format, std::string_view /*adUnitId*/) const override {
    const auto slot = slots.find(format);
    return slot != slots.end() && slot->second == Slot::Ready;
  }

  // A refused show leaves the slot as it was, so a ready ad can still be shown later. An accepted
  // one empties it before the screen opens, which lets Load accept the next ad while this one is
  // up.
  void Show(MediationFormat format, std::string_view adUnitId) override {
    const std::string unit(adUnitId);
    if (!IsReady(format, unit) || screen.IsShowing()) return OnAdDisplayFailed.Raise(format, unit);
    slots[format] = Slot::Empty;
    const HouseAdKind kind = format == MediationFormat::Rewarded  ? HouseAdKind::Rewarded
                             : format == MediationFormat::AppOpen ? HouseAdKind::AppOpen
                                                                  : HouseAdKind::Interstitial;
    auto rewarded = [this, unit] { OnAdReceivedReward.Raise(unit); };
    screen.Show(kind, rewarded, [this, format, unit] { OnAdHidden.Raise(format, unit); });
    OnAdRevenuePaid.Raise(format, {revenue, networkName, unit}, kFormatTexts.at(format));
  }

  void SetBannerExtraParameter(std::string_view, std::string_view, std::string_view) override {}
  void SetBannerWidth(std::string_view, float) override {}
  void CreateBanner(std::string_view adUnitId, BannerPosition, bool) override {
    bannerUnit = adUnitId;
    Load(MediationFormat::Banner, adUnitId);
  }
  void ShowBanner(std::string_view) override {
    wantsBanner = true;
    if (IsReady(MediationFormat::Banner, bannerUnit)) banner.Show();
  }
  void HideBanner(std::string_view) override {
    wantsBanner = false;
    banner.Hide();
  }
  bool IsTablet() const override { return Device::Current().isTablet; }
  float AdaptiveBannerHeight(float widthPixels) const override { return widthPixels / 6.4f; }
  void ShowMediationDebugger() override {}

 private:
  enum class Slot { Empty, Loading, Ready };

  static inline const std::map<MediationFormat, const char*> kNames{{MediationFormat::Banner, "banner"},
                                                                    {MediationFormat::Interstitial, "interstitial"},
                                                                    {MediationFormat::Rewarded, "rewarded"},
                                                                    {MediationFormat::AppOpen, "appOpen"}};
  static inline const std::map<MediationFormat, std::string> kFormatTexts{{MediationFormat::Banner, "BANNER"},
                                                                          {MediationFormat::Interstitial, "INTER"},
                                                                          {MediationFormat::Rewarded, "REWARDED"},
                                                                          {MediationFormat::AppOpen, "APPOPEN"}};

  // The tasks belong to the screen, whose object is kept across scenes, so a scene change does not
  // lose an answer. The banner is checked after the call because the call is what makes its slot
  // ready.
  void After(float seconds, std::function<void()> call) {
    // A banner that loads late still shows, if it is still wanted.
    screen.StartTask(AfterRealSeconds(seconds, [this, call = std::move(call)] {
      call();
      if (wantsBanner && IsReady(MediationFormat::Banner, bannerUnit)) banner.Show();
    }));
  }

  HouseAdScreen& screen;
  HouseBanner& banner;
  std::map<MediationFormat, Answer> answers;
  std::map<MediationFormat, Slot> slots;
  std::string networkName;
  std::string bannerUnit;
  double revenue = 0;
  double bannerRevenue = 0;
  bool isInitialized = false;
  bool wantsBanner = false;
};

/// One loaded ad of the second network.
class HouseSecondAd : public SecondNetworkAd, public std::enable_shared_from_this<HouseSecondAd> {
 public:
  HouseSecondAd(HouseAdScreen& adScreen, SecondAdKind adKind, PaidValue pays)
      : screen(adScreen), kind(adKind), paid(std::move(pays)) {}

  bool CanShowAd() const override { return !isUsed; }
  // The flag is set before the screen opens and is not reset, so a second show fails. A rewarded
  // interstitial runs as a rewarded ad; for a plain interstitial the screen does not call
  // `rewarded`.
  void Show(std::function<void()> rewarded) override {
    if (isUsed || screen.IsShowing()) return OnAdShowFailed.Raise("The ad is used, or another one shows");
    isUsed = true;
    const HouseAdKind shown = kind == SecondAdKind::Interstitial ? HouseAdKind::Interstitial : HouseAdKind::Rewarded;
    // Its owner may drop it when it closes.
    screen.Show(shown, std::move(rewarded), [self = shared_from_this()] { self->OnAdClosed.Raise(); });
    OnAdPaid.Raise(paid);
  }
  void Destroy() override { isUsed = true; }

 private:
  HouseAdScreen& screen;
  SecondAdKind kind;
  PaidValue paid;
  bool isUsed = false;
};

/// The second network, filled with house ads too.
class HouseSecondNetwork : public SecondAdNetworkProvider {
 public:
  explicit HouseSecondNetwork(HouseAdScreen& adScreen) : screen(adScreen) {
    const AppSettings& settings = AppSettings::Current();
    paid = {settings.Get<int>("ads.secondNetwork.revenueMicros"),
            settings.Get<std::string>("ads.secondNetwork.currency")};
    answers[SecondAdKind::Interstitial] = AnswerOf("ads.secondNetwork", "interstitial");
    answers[SecondAdKind::Rewarded] = AnswerOf("ads.secondNetwork", "rewarded");
    answers[SecondAdKind::RewardedInterstitial] = AnswerOf("ads.secondNetwork", "rewardedInterstitial");
  }

  void Configure(bool, bool) override {}
  void Initialize(std::function<void()> completed) override {
    screen.StartTask(AfterRealSeconds(0.3f, std::move(completed)));
  }
  void Load(SecondAdKind kind, std::string_view /*adUnitId*/, Loaded loaded) override {
    const Answer answer = answers.at(kind);
    screen.StartTask(AfterRealSeconds(answer.seconds, [this, kind, answer, loaded = std::move(loaded)] {
      if (answer.fill == Fill::Fails) return loaded(nullptr, "No fill");
      // Show calls shared_from_this, which needs an ad owned by a shared_ptr.
      loaded(std::make_shared<HouseSecondAd>(screen, kind, paid), {});
    }));
  }

 private:
  HouseAdScreen& screen;
  std::map<SecondAdKind, Answer> answers;
  PaidValue paid;
};

}  // namespace

void InstallHouseAds(SceneObject& root) {
  Providers& providers = Providers::Current();
  if (providers.mediationAds && providers.secondAdNetwork) return;
  // The providers keep references to these, so they are made first. The screen serves both
  // networks, the banner the mediation alone.
  HouseAdScreen& screen = BuildHouseAdScreen(root);
  HouseBanner& banner = BuildHouseBanner(root);
  if (!providers.mediationAds) providers.mediationAds = std::make_unique<HouseMediation>(screen, banner);
  if (!providers.secondAdNetwork) providers.secondAdNetwork = std::make_unique<HouseSecondNetwork>(screen);
}

}  // namespace quillory
