#include "minigames/basketball/NetCollider.h"

#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "engine/physics/RigidBody.h"

namespace quillory {

void NetCollider::OnTriggerEnter(Collider& other) {
  if (other.object.tag != tagStr) return;
  // A ball thrown up from under the basket goes through the net too, but is no basket.
  if (const RigidBody* body = other.Body(); body && body->Velocity().y >= 0) return;
  if (const Ref<ReferenceManager>& registry = ReferenceManager::Instance; registry && registry->SoundManager) {
    registry->SoundManager->PlayBasketballGoalSFX();
  }
  if (goodObject) {
    goodObject->SetActive(false);
    goodObject->SetActive(true);
  }
}

}  // namespace quillory
