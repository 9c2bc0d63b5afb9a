/*
 * On return from a pause, releases the joystick and switches an enabled player controller off and
 * on, because its OnEnable clears the look fingers.
 */
#include "core/player/FPCCanvas.h"

#include "core/player/PlayerController.h"
#include "core/registry/ReferenceManager.h"
#include "engine/ui/Joystick.h"

namespace quillory {

void FPCCanvas::OnPause(bool paused) {
  if (paused) return;
  joystick->Release();
  PlayerController& playerController = *Registry().PlayerController;
  if (!playerController.IsEnabled()) return;
  playerController.SetEnabled(false);
  playerController.SetEnabled(true);
}

}  // namespace quillory
