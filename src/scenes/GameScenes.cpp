#include "scenes/GameScenes.h"

#include "scenes/QualityButton.h"
#include "scenes/gameplay/GamePlay.h"

namespace quillory {

std::vector<SceneDefinition> GameScenes() {
  const auto gamePlay = [](SceneObject& root) {
    BuildGamePlay(root);
    BuildQualityButton(root);
  };
  return {{"GamePlay", gamePlay}};
}

}  // namespace quillory
