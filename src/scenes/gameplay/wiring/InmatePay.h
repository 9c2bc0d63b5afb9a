#pragma once

#include "core/registry/ReferenceManager.h"

namespace quillory {

class PayAnimManager;

/// Tissue rolls that rise from below the player's view and are thrown to the inmate who is paid.
PayAnimManager& BuildPayAnim(SceneObject& root, const ReferenceManager& registry);

}  // namespace quillory
