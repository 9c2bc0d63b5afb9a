#pragma once

#include "engine/scene/Event.h"

namespace quillory {

enum class Impact { Light, Medium };

/// Short vibrations, on a device that can make them.
class Haptics {
 public:
  static Haptics& Current();

  /// Raised for every pulse, felt or not.
  Event<Impact> onPulse;

  /// Looks for a motor; until then nothing is felt.
  void Open();
  void Pulse(Impact impact);

 private:
  std::shared_ptr<void> motor;
};

}  // namespace quillory
