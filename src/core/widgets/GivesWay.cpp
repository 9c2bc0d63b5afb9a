/*
 * Compares the target with the others late in each frame.
 */
#include "core/widgets/GivesWay.h"

#include <algorithm>

namespace quillory {

void GivesWay::OnLateFrame() {
  if (!target) return;
  const bool isCovered =
      std::ranges::any_of(others, [](const Ref<SceneObject>& other) { return other && other->IsActive(); });
  // Equal flags mean that the target is in the wrong state, so SetActive runs only for a change.
  if (target->IsActiveSelf() == isCovered) target->SetActive(!isCovered);
}

}  // namespace quillory
