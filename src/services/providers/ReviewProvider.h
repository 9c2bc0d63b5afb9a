#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace quillory {

/// The store's in-app review: a request that prepares the flow, and the flow itself. Each answers once, with an empty
/// error on success or else the error's name.
class ReviewProvider {
 public:
  struct Request {
    std::string error;
    int64_t reviewInfo = 0;  ///< What the launch needs.
  };

  virtual ~ReviewProvider() = default;

  virtual void RequestReviewFlow(std::function<void(const Request&)> answer) = 0;
  virtual void LaunchReviewFlow(int64_t reviewInfo, std::function<void(const std::string& error)> answer) = 0;
};

}  // namespace quillory
