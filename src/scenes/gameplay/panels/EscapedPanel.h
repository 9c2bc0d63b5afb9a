#pragma once

#include "prison/outcome/EscapedUICanvas.h"

namespace quillory {

/// The panel of an escape, which shows the time that it took.
EscapedUICanvas& BuildEscapedPanel(SceneObject& parent);

}  // namespace quillory
