#include "prison/guard/PlayerBoundsChecker.h"

#include "engine/physics/BoxCollider.h"

namespace quillory {

bool PlayerBoundsChecker::IsInsideBox(const Ref<BoxCollider>& box) const {
  if (!box || !playerTransform) return false;
  return Bounds::Around(kZero, box->Size()).Contains(box->transform.PointToLocal(playerTransform->Position()));
}

}  // namespace quillory
