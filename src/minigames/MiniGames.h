#pragma once

#include "engine/scene/Component.h"

namespace quillory {

/// What every game of the lunch hall has: its set with its own camera, shown while it runs, and whether the running
/// game has come to its result.
class MiniGames : public Component {
 public:
  bool IsGameEnded = false;  ///< Each game sets it at its result and clears it when it starts.
  Ref<SceneObject> objToEnable;
  Ref<SceneObject> camObj;  ///< The slap duel shakes it.
};

}  // namespace quillory
