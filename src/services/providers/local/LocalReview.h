#pragma once

#include <memory>

namespace quillory {

class ReviewProvider;

/// A review flow that opens the app's store page.
std::unique_ptr<ReviewProvider> MakeLocalReview();

}  // namespace quillory
