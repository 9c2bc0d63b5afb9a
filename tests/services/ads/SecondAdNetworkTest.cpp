/*
 * Checks the second ad network's controller from load to reward: how rewards are handed on, how
 * paid ads are reported and when the next load is asked for. Each test answers the pending load
 * through the scripted network and then looks at the controller, the reports or the pending slot.
 */
#include "services/ads/ScriptedAds.h"
#include "services/rewards/Data_Orl.h"
#include "support/Reported.h"

namespace quillory {
namespace {

using testing::Contains;

using SecondAdNetworkTest = AdsTest;

TEST_F(SecondAdNetworkTest, BothRewardsOfOneFrameReachDataOrlInTwoFramesOneEach) {
  Start();
  Second().giveReward = Second().giveRewardInter = true;
  std::vector<bool> granted;
  // The flag is taken and cleared after each frame, so a second true can only be a second grant.
  // The third frame shows that two rewards do not become three.
  for (int frame = 0; frame < 3; ++frame) {
    Frames();
    granted.push_back(std::exchange(static_cast<bool&>(Data_Orl::GiveReward), false));
  }
  EXPECT_THAT(granted, testing::ElementsAre(true, true, false));
}

TEST_F(SecondAdNetworkTest, APaidRewardedAdIsReportedInUnitsOfItsOwnCurrencyAndTheCloseLoadsTheNext) {
  Start();
  const std::shared_ptr<ScriptedSecondAd> ad = second->Fill(SecondAdKind::Rewarded);
  Data_Orl::RewardAdType = RewardedAdType::Cash;
  ASSERT_TRUE(Second().ShowRewardAd());
  // The paid value counts millionths of the currency unit: 1,234,567 becomes 1.234567 EUR.
  ad->OnAdPaid.Raise({1'234'567, "EUR"});
  EXPECT_NEAR(Second().revenue, 1.234567, 1e-6);
  EXPECT_THAT(AttributionEvents(),
              Contains("ad_impression level=1 hour=3 ad_platform=Simple_Secundo ad_source=Vendra Secundo "
                       "ad_unit_name=Secundo_Rewarded ad_format=Rewarded ad_placement=Cash ad_revenue=1.234567 "
                       "currency=EUR"));
  EXPECT_THAT(ReportsTo("attribution"),
              Contains("revenue source=secundo_sdk revenue=1.234567 currency=EUR network= unit="));

  // The payout comes before the close, as two steps. The pending slot was emptied by Fill(), so a
  // callback found in it after the close belongs to a new load.
  ad->rewarded();
  ad->OnAdClosed.Raise();
  EXPECT_TRUE(second->pending[SecondAdKind::Rewarded]) << "the next rewarded ad loads at the close";
  Frames();
  EXPECT_TRUE(Data_Orl::GiveReward.Get());
}

TEST_F(SecondAdNetworkTest, AFailedLoadWaitsForTheNextRequest) {
  Start();
  // Answers the load with no ad and an error, and leaves the slot empty, so that a later callback
  // there proves a new request.
  std::exchange(second->pending[SecondAdKind::Rewarded], nullptr)(nullptr, "No fill");
  Frames(200);
  EXPECT_FALSE(second->pending[SecondAdKind::Rewarded]);
  // Asking is what starts the next load, so the empty slot must be checked before this call and
  // the filled one after it.
  EXPECT_FALSE(Second().isRewardedAdLoaded());
  EXPECT_TRUE(second->pending[SecondAdKind::Rewarded]);
}

}  // namespace
}  // namespace quillory
