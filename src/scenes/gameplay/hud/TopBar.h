#pragma once

#include "core/registry/ReferenceManager.h"

namespace quillory {

/// Tissues and cash. Their controllers go on `hud` itself, which no panel hides.
void BuildTopBar(SceneObject& hud, UICanvases& canvases, ReferenceManager& registry);

}  // namespace quillory
