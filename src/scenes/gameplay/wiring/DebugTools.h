#pragma once

#include "core/registry/ReferenceManager.h"

namespace quillory {

/// The crash, pause and layer checks and the inmates' name tags, behind the settings' debug switch.
void BuildDebugTools(SceneObject& root, ReferenceManager& registry);

}  // namespace quillory
