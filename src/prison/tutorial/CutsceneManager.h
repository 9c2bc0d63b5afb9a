#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace quillory {

class PlayerCellDoor;

/// The intro of a new game: the cell door stands open and the HUD is away while the scene's intro object plays.
class CutsceneManager : public Component {
 public:
  Link<PlayerCellDoor> playerCellDoor;
  float initialDelay = 0;  ///< Game seconds the intro lasts.
  Link<SceneObject> tutorialObj;
  Link<SceneObject> cutsceneObj;
  std::vector<Ref<SceneObject>> objectsToOff;  ///< Hidden during the intro.

 private:
  void OnStart() override;
  void Begin() const;
  void End() const;
  void ShowObjects(bool shown) const;
};

}  // namespace quillory
