/*
 * Stands in for a store review: both steps answer before they return, the request with a fixed
 * non-empty handle and the launch with an empty error, or "StoreNotFound" when the link does not
 * open.
 */
#include "services/providers/local/LocalReview.h"

#include "engine/platform/Links.h"
#include "services/providers/ReviewProvider.h"
#include "services/update/StorePage.h"

namespace quillory {
namespace {

class LocalReview : public ReviewProvider {
  void RequestReviewFlow(std::function<void(const Request&)> answer) override { answer({.reviewInfo = 1}); }

  void LaunchReviewFlow(int64_t /*reviewInfo*/, std::function<void(const std::string& error)> answer) override {
    answer(OpenLink(StorePageLink()) ? "" : "StoreNotFound");
  }
};

}  // namespace

std::unique_ptr<ReviewProvider> MakeLocalReview() { return std::make_unique<LocalReview>(); }

}  // namespace quillory
