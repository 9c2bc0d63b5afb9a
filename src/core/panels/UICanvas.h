#pragma once

#include "engine/scene/Component.h"

namespace quillory {

/// Marks the top object of a panel, which `UICanvases::NewCanvasState` opens and closes.
class UICanvas : public Component {
 public:
  /// The child that pops. Without one the panel is shown and hidden at once.
  Ref<SceneObject> scalingPanel;
};

}  // namespace quillory
