/*
 * Copies the template to the position and rotation of each child of the target.
 */
#include "core/utilities/InstantiateAtChildPositions.h"

#include "engine/app/Log.h"

namespace quillory {

void InstantiateAtChildPositions::InstantiateObjects() const {
  if (!targetParentTransform || !objectToInstantiate) {
    return Log::Error("Target parent transform or object to instantiate is not set.");
  }
  // Walks a copy of the list, which would grow during the loop if the target were this object.
  for (const SceneObject* place : std::vector(targetParentTransform->object.Children())) {
    objectToInstantiate.Instantiate(place->transform.Position(), place->transform.Rotation(), &object);
  }
}

}  // namespace quillory
