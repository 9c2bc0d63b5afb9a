#pragma once

#include "core/hints/HintCanvas.h"
#include "engine/scene/Template.h"

namespace quillory {

/// The three hint slots, above every panel.
HintCanvas& BuildHints(SceneObject& hud);
/// For `SSTools::messageTemplate`.
Template ToastTemplate();

}  // namespace quillory
