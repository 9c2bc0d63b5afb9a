/*
 * Starts the app's services with overridden "ads.mediation" settings and watches how the house ads
 * answer each format as time passes. Each test sets its override before TheApp(), and the fixture
 * drops it at the end so that the next test begins without it.
 */
#include "scenes/Services.h"
#include "services/AppSettings.h"
#include "services/ads/AdsManager.h"
#include "services/providers/Providers.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

/// The house ads as the settings make them answer.
class HouseAdsSettingsTest : public AppTest {
 protected:
  explicit HouseAdsSettingsTest() { setup.scenes = {{"Services", BuildServices}}; }
  ~HouseAdsSettingsTest() override { AppSettings::ForgetOverride(); }

  // Every format is asked with the interstitial's unit id, so the differing answers come from the
  // format alone.
  bool IsReady(MediationFormat format) {
    return Providers::Current().mediationAds->IsReady(format, AdsManager::Instance->InterstitialAdUnitId);
  }
};

TEST_F(HouseAdsSettingsTest, AFormatFillsAfterItsLoadTimeAnswersLateWhenDelayedAndFailsWithRetriesWhenToldTo) {
  AppSettings::Override("player.json", R"({"ads": {"mediation": {"interstitial": "delay", "rewarded": "fail",
                                           "loadSeconds": 1.0, "delaySeconds": 6.0}}})");
  TheApp();
  // Loads take 1 s, so at 2 s the app-open ad is in and the rewarded one has failed once. The
  // retry starts 2 s after that failure, at 3 s, and fails at 4 s, which makes the count 2 by the
  // check at 7 s.
  Wait(2);
  EXPECT_TRUE(IsReady(MediationFormat::AppOpen));
  EXPECT_FALSE(IsReady(MediationFormat::Interstitial));
  EXPECT_EQ(AdsManager::Instance->rewardedRetryAttempt, 1);
  Wait(5);
  EXPECT_TRUE(IsReady(MediationFormat::Interstitial));
  EXPECT_FALSE(IsReady(MediationFormat::Rewarded));
  EXPECT_EQ(AdsManager::Instance->rewardedRetryAttempt, 2) << "tried again 2 s after the first failure";
}

TEST_F(HouseAdsSettingsTest, AnAnswerThatIsNeitherFillNorFailNorDelayIsAFaultThatNamesItsFileAndKey) {
  AppSettings::Override("player.json", R"({"ads": {"mediation": {"banner": "sometimes"}}})");
  TheApp();
  EXPECT_THAT(TakeFaults(), testing::Contains(testing::HasSubstr("player.json: ads.mediation.banner")));
}

}  // namespace
}  // namespace quillory
