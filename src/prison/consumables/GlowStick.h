#pragma once

#include "prison/consumables/Useables.h"

namespace quillory {

/// Lights up where it lies, and is used up `destroyTime` seconds of game time after it first lands.
class GlowStick : public Useables {
 public:
  bool Once = false;  ///< It has landed; later bumps change nothing.

  void OnImpact() override;
};

}  // namespace quillory
