#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace quillory {

enum class TouchDetectMode { FirstTouch, LastTouch, All };

/// The fingers that came down on the bare world, and so may turn the view.
class LookFingers {
 public:
  TouchDetectMode m_TouchDetectMode = TouchDetectMode::FirstTouch;
  size_t m_TouchLimit = 10;  ///< A new finger is taken while no more than this many are down.

  /// Once a frame: the pixels by which they dragged the view.
  Vec2 ReadDrag();
  /// Fingers that are down turn nothing until they are lifted.
  void Clear() { m_AvailableTouchesId.clear(); }

 private:
  bool TurnsView(int finger) const;

  std::vector<int> m_AvailableTouchesId;
};

}  // namespace quillory
