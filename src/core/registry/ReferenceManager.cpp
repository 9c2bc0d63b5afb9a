/*
 * Registers the first ReferenceManager to wake and switches all the environment roofs together.
 */
#include "core/registry/ReferenceManager.h"

namespace quillory {

void ReferenceManager::SetEnvironmentRoofs(bool state) const {
  for (const Ref<SceneObject>& roof : allEnvRoofs) roof->SetActive(state);
}

void ReferenceManager::OnWake() {
  if (!Instance) Instance = *this;
}

}  // namespace quillory
