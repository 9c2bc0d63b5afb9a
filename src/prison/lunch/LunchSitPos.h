#pragma once

#include "engine/scene/Component.h"

namespace quillory {

/// One seat of the lunch hall.
class LunchSitPos : public Component {
 public:
  int posIndex = 0;
  bool isOccupied = false;
  /// Where a seated inmate is put, facing the table.
  Link<Transform> sitPos;
};

}  // namespace quillory
