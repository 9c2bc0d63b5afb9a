/*
 * Pairs each scene's name with the function that builds it, Splash in front.
 */
#include "scenes/GameScenes.h"

#include "scenes/gameplay/GamePlay.h"
#include "scenes/splash/Splash.h"

namespace quillory {

std::vector<SceneDefinition> GameScenes() { return {{"Splash", BuildSplash}, {"GamePlay", BuildGamePlay}}; }

}  // namespace quillory
