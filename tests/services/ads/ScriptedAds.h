/*
 * Puts both ad networks under the test's control, so that ad logic can be driven step by step. The
 * scripted networks record what the services ask of them, and nothing loads, pays or closes until
 * a test makes it happen. AdsTest installs them while the "Services" scene is being built and
 * keeps plain pointers to them. A test calls Start() first, then fills loads or marks formats
 * ready, and reads the records back.
 */
#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "core/hints/SSTools.h"
#include "core/prefs/PrefsManager.h"
#include "engine/time/Time.h"
#include "scenes/Services.h"
#include "scenes/gameplay/hud/Messages.h"
#include "services/AppSettings.h"
#include "services/ads/AdBreaksController.h"
#include "services/ads/AdsManager.h"
#include "services/ads/SecondAdNetworkController.h"
#include "services/providers/Providers.h"
#include "support/AppTest.h"

namespace quillory {

/// A mediation network that does what the test says: an ad is ready when the test puts it in `ready`, and showing it
/// neither pauses the app nor closes by itself.
class ScriptedMediation : public MediationAdsProvider {
 public:
  // One request to load, with the app time at which it came, so that a test can check the spacing
  // of retries as well as their number.
  struct Load {
    MediationFormat format;
    float time;
  };

  std::set<MediationFormat> ready;
  std::vector<Load> loads;
  std::vector<MediationFormat> shown;

  // Answers inside the call. The flag is set first, so a callback that asks IsInitialized()
  // already gets true.
  void Initialize(std::string_view, std::function<void()> initialized) override {
    isInitialized = true;
    initialized();
  }
  bool IsInitialized() const override { return isInitialized; }
  // Records the request and no more. The format becomes ready when the test inserts it into
  // `ready`, and a test that never does so leaves the load unanswered.
  void Load(MediationFormat format, std::string_view) override { loads.push_back({format, Time::Now()}); }
  bool IsReady(MediationFormat format, std::string_view) const override { return ready.contains(format); }
  // Showing uses the ad up, so IsReady() is false afterwards until the test inserts the format
  // again. Whether the ad was ready is not checked here; `shown` gets an entry for each call.
  void Show(MediationFormat format, std::string_view) override {
    ready.erase(format);
    shown.push_back(format);
  }
  void SetBannerExtraParameter(std::string_view, std::string_view key, std::string_view value) override {
    bannerParameters[std::string(key)] = value;
  }
  void SetBannerWidth(std::string_view, float pixels) override { bannerWidth = pixels; }
  void CreateBanner(std::string_view, BannerPosition, bool) override {}
  void ShowBanner(std::string_view) override {}
  void HideBanner(std::string_view) override {}
  bool IsTablet() const override { return isTablet; }
  // The height follows from the width alone: 640 pixels wide gives 100 pixels high.
  float AdaptiveBannerHeight(float widthPixels) const override { return widthPixels / 6.4f; }
  void ShowMediationDebugger() override {}

  bool isInitialized = false;
  bool isTablet = false;
  float bannerWidth = 0;
  std::map<std::string, std::string> bannerParameters;
};

class ScriptedSecondAd : public SecondNetworkAd {
 public:
  bool CanShowAd() const override { return !isUsed; }
  // The payout is kept, not called. Showing, paying and closing are thus three separate steps, and
  // a test can close an ad that never paid.
  void Show(std::function<void()> paysOut) override {
    isUsed = true;
    rewarded = std::move(paysOut);
  }
  void Destroy() override { isUsed = true; }

  bool isUsed = false;
  std::function<void()> rewarded;  ///< The test calls it to pay.
};

/// Loads wait until the test fills them.
class ScriptedSecondNetwork : public SecondAdNetworkProvider {
 public:
  void Configure(bool, bool) override {}
  void Initialize(std::function<void()> completed) override { completed(); }
  // One callback is held for each kind. A second load of the same kind replaces the first, which
  // then never gets an answer.
  void Load(SecondAdKind kind, std::string_view, Loaded loaded) override { pending[kind] = std::move(loaded); }

  /// Answers the kind's last load with an ad.
  std::shared_ptr<ScriptedSecondAd> Fill(SecondAdKind kind) {
    auto ad = std::make_shared<ScriptedSecondAd>();
    // The slot is emptied before the callback runs, so a load that the callback itself starts
    // stays pending and is not wiped. With no load waiting, the ad is still returned but nobody
    // receives it.
    if (const Loaded loaded = std::exchange(pending[kind], nullptr)) loaded(ad, {});
    return ad;
  }

  std::map<SecondAdKind, Loaded> pending;
};

/// The app's services over scripted networks, for a player past the tutorial.
class AdsTest : public AppTest {
 protected:
  AdsTest() {
    // The remote values never arrive, so that the ad settings stay as each test sets them.
    AppSettings::Override("ads-test.json", R"({"remote": {"fetchDelaySeconds": 1e9}})");
    // Runs when the scene is built. The networks are swapped before BuildServices so that the
    // services find the scripted ones from their first call. Each pointer is taken before the
    // move, because the unique_ptr is null after it.
    setup.scenes = {{"Services", [this](SceneObject& root) {
                       Providers& providers = Providers::Current();
                       auto scriptedMediation = std::make_unique<ScriptedMediation>();
                       mediation = scriptedMediation.get();
                       providers.mediationAds = std::move(scriptedMediation);
                       auto scriptedSecond = std::make_unique<ScriptedSecondNetwork>();
                       second = scriptedSecond.get();
                       providers.secondAdNetwork = std::move(scriptedSecond);
                       SSTools::messageTemplate = ToastTemplate();
                       BuildServices(root);
                     }}};
    PreparePreferences([](Preferences& store) { store.SetInt(PrefsManager::tutorialCompleted.key, 1); });
  }
  ~AdsTest() override { AppSettings::ForgetOverride(); }

  void Start() {
    TheApp();
    Frames();
  }

  AdsManager& Ads() { return *AdsManager::Instance; }
  AdBreaksController& Breaks() { return *Ads().adBreaksController; }
  SecondAdNetworkController& Second() { return *SecondAdNetworkController::Instance; }
  // Reads through `mediation`, which is null until the scene has been built, so Start() has to
  // come first.
  int Shown(MediationFormat format) const { return static_cast<int>(std::ranges::count(mediation->shown, format)); }

  // Owned by Providers; the fixture only borrows both networks and must not delete them.
  ScriptedMediation* mediation = nullptr;
  ScriptedSecondNetwork* second = nullptr;
};

}  // namespace quillory
