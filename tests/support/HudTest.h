/*
 * Builds a scene from the managers, the HUD and an eye with a camera, and plays its first frames
 * before the test's body runs.
 */
#pragma once

#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvases.h"
#include "engine/render/Camera.h"
#include "scenes/gameplay/hud/Hud.h"
#include "scenes/gameplay/wiring/Managers.h"
#include "support/PlayTest.h"

namespace quillory {

/// The real HUD and managers, without the prison and the player.
class HudTest : public PlayTest {
 public:
  HudTest() {
    // The scene must be in `setup` before Frames() plays it.
    setup.scenes = {{"Hud", BuildScene}};
    Frames();
  }

  static UICanvases& Canvases() { return *Registry().UICanvases; }

 private:
  static void BuildScene(SceneObject& root) {
    ReferenceManager& registry = BuildManagers(root);
    BuildHud(root, registry);
    SceneObject& eye = root.AddChild("Eye");
    // Registered first, because the next line reaches it through the registry to give it the
    // camera.
    registry.InteractionManager = eye.Add<InteractionManager>();
    registry.InteractionManager->mainCamera = eye.Add<Camera>();
  }
};

}  // namespace quillory
