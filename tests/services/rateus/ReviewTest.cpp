/*
 * Runs ReviewManger in the scene made by BuildServices against a scripted review provider and
 * reads what arrives at the analytics service. The fixture puts the provider in place before a
 * test adds the manager, because the manager asks for the review within its first frames. One test
 * lets the request fail; the other holds back the launch's answer and gives it by hand two seconds
 * later.
 */
#include "scenes/Services.h"
#include "services/ads/AdsManager.h"
#include "services/providers/Providers.h"
#include "services/rateus/ReviewManger.h"
#include "support/AppTest.h"
#include "support/Reported.h"

namespace quillory {
namespace {

using testing::Contains;

/// Answers as the test says, the launch only once the test lets it.
class ScriptedReview : public ReviewProvider {
 public:
  std::string requestError;
  std::string launchError;
  std::function<void(const std::string&)> launchAnswer;

  // Answers before it returns. The reviewInfo of 9 is only a marker, by which LaunchReviewFlow
  // checks that the value from the request is handed on.
  void RequestReviewFlow(std::function<void(const Request&)> answer) override {
    answer({.error = requestError, .reviewInfo = 9});
  }
  void LaunchReviewFlow(int64_t reviewInfo, std::function<void(const std::string&)> answer) override {
    EXPECT_EQ(reviewInfo, 9);
    launchAnswer = std::move(answer);
  }
};

class ReviewTest : public AppTest {
 protected:
  ReviewTest() {
    setup.scenes = {{"Services", BuildServices}};
    TheApp();
    auto scripted = std::make_unique<ScriptedReview>();
    // Taken before the move: Providers owns the object afterwards, and the tests reach it through
    // this pointer.
    review = scripted.get();
    Providers::Current().review = std::move(scripted);
    Wait(1);  // The analytics service has started.
  }

  void StartReview() {
    Build([](SceneObject& root) { root.Add<ReviewManger>(); });
    Frames();
  }
  std::vector<std::string> Analytics() { return ReportsTo("analytics"); }

  ScriptedReview* review = nullptr;
};

TEST_F(ReviewTest, TheReviewHoldsBackTheAppOpenAdAndOnlyReportsAFailedRequest) {
  review->requestError = "NoReviewService";
  StartReview();
  EXPECT_TRUE(AdsManager::isInterstitialAdPresent.Get());
  EXPECT_THAT(Analytics(), Contains("event name=RateUs_Error_NoReviewService"));
  EXPECT_FALSE(review->launchAnswer) << "no launch after a failed request";
}

TEST_F(ReviewTest, ALaunchThatAnswersLaterWithAnErrorIsReported) {
  StartReview();
  ASSERT_TRUE(review->launchAnswer);
  Wait(2);
  review->launchAnswer("StoreNotFound");
  Frames(2);
  EXPECT_THAT(Analytics(), Contains("event name=RateUs_Error_Lunch_StoreNotFound"));
}

}  // namespace
}  // namespace quillory
