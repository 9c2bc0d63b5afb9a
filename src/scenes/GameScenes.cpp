#include "scenes/GameScenes.h"

#include "engine/render/Camera.h"
#include "scenes/QualityButton.h"

namespace quillory {
namespace {

void BuildGamePlay(SceneObject& root) {
  root.AddChild("Camera", {0, 1.6f, 0}).Add<Camera>();
  BuildQualityButton(root);
}

}  // namespace

std::vector<SceneDefinition> GameScenes() { return {{"GamePlay", BuildGamePlay}}; }

}  // namespace quillory
