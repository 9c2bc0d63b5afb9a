#pragma once

#include "engine/scene/Component.h"

namespace quillory {

class ClipPlayer;
class Label;

/// The lunch countdown on the HUD. The lunch timer shows it, slides it and writes it; it does nothing itself.
class LunchTimerUICanvas : public Component {
 public:
  Link<SceneObject> lunchTimerPanel;
  Link<ClipPlayer> lunchTimerPanelAnim;  ///< "SlideIn" and "SlideOut".
  Link<Label> lunchTimerText;
};

}  // namespace quillory
