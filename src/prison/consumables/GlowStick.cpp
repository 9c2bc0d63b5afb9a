/*
 * The first bump starts the countdown to its removal.
 */
#include "prison/consumables/GlowStick.h"

namespace quillory {

void GlowStick::OnImpact() {
  if (Once) return;
  Once = true;
  CallAfter("UsedUp", destroyTime, [this] { object.Destroy(); });
}

}  // namespace quillory
