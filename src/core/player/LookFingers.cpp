/*
 * Adds up the drags that turn the view. A finger is enrolled when it comes down off the UI and
 * struck off when it lifts, and the detect mode picks which of the enrolled ones count.
 */
#include "core/player/LookFingers.h"

#include "engine/input/Input.h"
#include "engine/ui/PointerRouter.h"

namespace quillory {

Vec2 LookFingers::ReadDrag() {
  Vec2 drag(0);
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began && m_AvailableTouchesId.size() <= m_TouchLimit && !IsOverUi(touch.position)) {
      m_AvailableTouchesId.push_back(touch.finger);
    }
    if (TurnsView(touch.finger)) drag += touch.delta;
    // Comes after the sum, so the finger's last movement still counts.
    if (touch.phase == TouchPhase::Ended) std::erase(m_AvailableTouchesId, touch.finger);
  }
  return drag;
}

bool LookFingers::TurnsView(int finger) const {
  if (std::ranges::count(m_AvailableTouchesId, finger) == 0) return false;
  if (m_TouchDetectMode == TouchDetectMode::FirstTouch) return finger == m_AvailableTouchesId.front();
  return m_TouchDetectMode == TouchDetectMode::All || finger == m_AvailableTouchesId.back();
}

}  // namespace quillory
