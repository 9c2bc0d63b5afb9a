#pragma once

#include "engine/scene/Component.h"

namespace quillory {

class Button;
class ClipPlayer;
class Label;
class UICanvas;

/// The guard's countdown on the HUD. The guard timer shows it, slides it and writes it; it does nothing itself.
class GuardTimerUICanvas : public Component {
 public:
  Ref<UICanvas> uiCanvas;  ///< None: the countdown is part of the HUD, which panels hide.
  Link<SceneObject> guardTimerPanel;
  Link<ClipPlayer> guardTimerPanelAnim;  ///< "SlideIn" and "SlideOut".
  Link<Label> guardReturnTimeText;
  Link<Button> addTimeBtn;
};

}  // namespace quillory
