/*
 * Fills the registry's quality manager and the settings canvas of its UICanvases. Both steps
 * dereference what is already registered, so the player controller with its camera, and
 * UICanvases, must be set beforehand.
 */
#include "scenes/gameplay/wiring/Settings.h"

#include "core/panels/UICanvases.h"
#include "core/player/PlayerController.h"
#include "core/settings/QualityManager.h"
#include "core/settings/SettingsCanvas.h"
#include "scenes/gameplay/panels/SettingsPanel.h"
#include "scenes/gameplay/rooms/WindowGlass.h"
#include "scenes/gameplay/wiring/GraphicsTiers.h"

namespace quillory {

void BuildSettings(SceneObject& root, ReferenceManager& registry) {
  registry.QualityManager = BuildGraphicsTiers(root, *registry.PlayerController->playerCam, BuildWindowGlass(root));
  registry.UICanvases->settingsCanvas = BuildSettingsPanel(root);
}

}  // namespace quillory
