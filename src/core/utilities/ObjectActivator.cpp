/*
 * Activates the objects in list order, with a random wait after each.
 */
#include "core/utilities/ObjectActivator.h"

#include "engine/math/Random.h"

namespace quillory {

Routine ObjectActivator::ActivateInTurn() {
  // A copy stays valid if the list changes during a wait.
  for (const Ref<SceneObject>& each : std::vector(objectsToActivate)) {
    each->SetActive(true);
    co_await Seconds(Random().Range(minDelay, maxDelay));
  }
}

}  // namespace quillory
