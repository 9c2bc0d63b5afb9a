#pragma once

#include "core/registry/ReferenceManager.h"

namespace quillory {

/// The preferences with their first-run values, and the save files.
void AddPreferences(SceneObject& managers);

/// The registry, the preferences, the save files and the sounds. Build them before whatever reads a preference when it
/// wakes. The other builders enter their components in the registry.
ReferenceManager& BuildManagers(SceneObject& root);

}  // namespace quillory
