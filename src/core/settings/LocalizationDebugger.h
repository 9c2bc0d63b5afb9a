#pragma once

#include "engine/scene/Component.h"

namespace quillory {

/// Shows and hides a translator's controls.
class LocalizationDebugger : public Component {
 public:
  Link<SceneObject> DebugCanvas;
  Link<SceneObject> DebugTogglePanel;

  void ActivateDebugger() const { DebugCanvas->SetActive(true); }
  void ToggleDebug() const { DebugTogglePanel->SetActive(!DebugTogglePanel->IsActiveSelf()); }
};

}  // namespace quillory
