#include "scenes/GameScenes.h"

#include "scenes/gameplay/GamePlay.h"

namespace quillory {

std::vector<SceneDefinition> GameScenes() { return {{"GamePlay", BuildGamePlay}}; }

}  // namespace quillory
