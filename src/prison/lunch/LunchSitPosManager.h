#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace quillory {

class LunchSitPos;

/// Hands out the lunch hall's seats.
class LunchSitPosManager : public Component {
 public:
  std::vector<Ref<LunchSitPos>> allLunchSitPositions;

  /// A free seat, taken at random and marked as taken; none when every seat is taken. The list keeps its new order.
  Ref<Transform> GetRandomFreeSeat();
  void ResetAllSeats();
};

}  // namespace quillory
