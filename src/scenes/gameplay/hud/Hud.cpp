/*
 * Builds the HUD below one object and enters its parts in UICanvases. Canvases made through
 * `addCanvas` join the list that is switched off and on together, and some are also kept in a
 * field of their own. The registry is filled at the end, when the parts are in place.
 */
#include "scenes/gameplay/hud/Hud.h"

#include "core/hints/SSTools.h"
#include "core/save/SetAsideNotice.h"
#include "scenes/PanelWiring.h"
#include "scenes/gameplay/hud/HudLayout.h"
#include "scenes/gameplay/hud/Messages.h"
#include "scenes/gameplay/hud/SleepScreen.h"
#include "scenes/gameplay/hud/TopBar.h"
#include "scenes/gameplay/hud/TouchControls.h"

namespace quillory {

Hud BuildHud(SceneObject& root, ReferenceManager& registry) {
  SceneObject& hud = root.AddChild("Hud");
  auto& canvases = hud.Add<UICanvases>();
  const auto addCanvas = [&](std::string name) -> Canvas& {
    auto& canvas = hud.AddChild(std::move(name)).Add<Canvas>(HudLayout::kHudOrder);
    canvases.canvasesToTurnOffOn.push_back(canvas);
    return canvas;
  };

  BuildMovementControls(addCanvas("Movement").object, canvases);
  BuildActionControls(addCanvas("Actions").object, canvases);
  canvases.indCanvas = addCanvas("Status");
  const StatusDisplay status = BuildStatusDisplay(canvases.indCanvas->object, canvases);
  canvases.objCanvas = addCanvas("Objectives");
  canvases.guardCanvas = addCanvas("Countdowns");
  // Has to leave at least one entry in `economyCanvases`, because the next step takes `front()`,
  // which is undefined on an empty list.
  const TopBar topBar = BuildTopBar(hud, canvases, registry);
  // A lunch game or a cutscene holds the whole screen, and a game's own panels show what it wins or takes.
  canvases.canvasesToTurnOffOn.push_back(canvases.economyCanvases.front());
  canvases.hintCanvas = BuildHints(hud);
  BuildSleepScreen(hud, canvases);
  SSTools::messageTemplate = ToastTemplate();
  hud.Add<SetAsideNotice>();
  // Stays after the building steps, since it reaches only the buttons that are in the tree by now.
  AnimateButtons(hud);

  registry.UICanvases = canvases;
  registry.GameplayCanvas = canvases.gameplayCanvas;
  return {canvases, status, topBar};
}

}  // namespace quillory
