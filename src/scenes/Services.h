#pragma once

#include "engine/scene/SceneObject.h"

namespace quillory {

/// The components that last for the whole run of the app. Build them first in its first scene, so that they are awake
/// when anything else reports.
void BuildServices(SceneObject& root);

}  // namespace quillory
