#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace quillory {

/// Requests the store's review flow and launches it, as soon as its object is first shown. Errors are only reported.
class ReviewManger : public Component {
 public:
  int64_t reviewInfo = 0;  ///< What the request returned.
  int count = 0;

 private:
  void OnStart() override;
  Task Review();
};

}  // namespace quillory
