#pragma once

#include "core/registry/ReferenceManager.h"

namespace quillory {

/// The rate-us prompt of the second morning and the forced update.
void BuildPrompts(SceneObject& root, ReferenceManager& registry);

}  // namespace quillory
