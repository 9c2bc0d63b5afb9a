#include "services/rateus/ReviewManger.h"

#include <memory>
#include <optional>
#include <string>

#include "services/ads/AdsManager.h"
#include "services/config/RemoteConfigManager.h"
#include "services/providers/Providers.h"

namespace quillory {
namespace {

void ReportError(const std::string& event) {
  if (RemoteConfigManager::Instance) RemoteConfigManager::Instance->Event(event);
}

}  // namespace

void ReviewManger::OnStart() {
  // The review screen pauses the app, which must bring no app-open ad.
  AdsManager::isInterstitialAdPresent = true;
  StartTask(Review());
}

Task ReviewManger::Review() {
  // Shared with the answers, which may come after this component is gone.
  auto request = std::make_shared<std::optional<ReviewProvider::Request>>();
  Providers::Current().review->RequestReviewFlow(
      [request](const ReviewProvider::Request& answer) { *request = answer; });
  co_await Until([&request] { return request->has_value(); });
  if (!(*request)->error.empty()) {
    ReportError("RateUs_Error_" + (*request)->error);
    co_return;
  }
  reviewInfo = (*request)->reviewInfo;

  auto launch = std::make_shared<std::optional<std::string>>();
  Providers::Current().review->LaunchReviewFlow(reviewInfo, [launch](const std::string& error) { *launch = error; });
  co_await Until([&launch] { return launch->has_value(); });
  if (!(*launch)->empty()) ReportError("RateUs_Error_Lunch_" + **launch);
}

}  // namespace quillory
