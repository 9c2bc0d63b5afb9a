#pragma once

#include "engine/render/Environment.h"

namespace quillory {

class DayManager;

/// Carries the sun across the sky behind the cells, so that it shines in at their windows all day, and warms its light
/// while it is low.
class SunArc : public Component {
 public:
  Link<DayManager> clock;
  Link<Environment> environment;

 private:
  void OnLateFrame() override;
};

}  // namespace quillory
