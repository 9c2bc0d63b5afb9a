#pragma once

#include "engine/scene/Component.h"

namespace quillory {

class Joystick;
class UICanvas;

/// The touch controls that move the player.
class FPCCanvas : public Component {
 public:
  Link<UICanvas> uiCanvas;
  Link<Joystick> joystick;

 private:
  /// On return, forgets the fingers that were down when the app went away.
  void OnPause(bool paused) override;
};

}  // namespace quillory
