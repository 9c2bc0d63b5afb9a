/*
 * Fades and clips the placement it is handed, which children then inherit.
 */
#include "engine/ui/Group.h"

#include "engine/ui/Placement.h"

namespace quillory {

void Group::Affect(Placement& placement) const {
  placement.tint.a *= Clamp01(alpha);
  if (clips) placement.ClipToBounds();
}

}  // namespace quillory
