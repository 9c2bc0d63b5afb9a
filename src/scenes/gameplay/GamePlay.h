/*
 * Declares the builder that GameScenes lists as "GamePlay".
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace quillory {

// Adds the essential services itself where they are missing.
void BuildGamePlay(SceneObject& root);

}  // namespace quillory
