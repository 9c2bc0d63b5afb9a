/*
 * Plays the basketball's drop sound on a collision when its body moves at quietestSpeed or faster,
 * and otherwise stays silent.
 */
#include "minigames/basketball/BallBounce.h"

#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "engine/physics/RigidBody.h"

namespace quillory {

void BallBounce::OnCollisionEnter(const Collision& /*collision*/) {
  if (Length(body->Velocity()) >= quietestSpeed) Registry().SoundManager->PlayBasketballDropSFX();
}

}  // namespace quillory
