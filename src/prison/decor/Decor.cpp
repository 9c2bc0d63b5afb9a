/*
 * Drops a piece of decor to its floor height when a short downward ray finds no surface of its
 * snap layer, keeping its x and z.
 */
#include "prison/decor/Decor.h"

#include "engine/physics/Physics.h"
#include "prison/decor/PlacementComponents.h"

namespace quillory {

bool Decor::IsSnapBelow() const {
  return Physics::CastRay({transform.Position(), kDown}, checkDistance, snapLayer).has_value();
}

void Decor::PlaceMeToGround() {
  if (IsSnapBelow()) return;
  const Vec3 position = transform.Position();
  groundedPosition = {position.x, placementComponents->placementRackYPos, position.z};
  transform.SetPosition(groundedPosition);
}

}  // namespace quillory
