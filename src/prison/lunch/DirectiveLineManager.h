#pragma once

#include "engine/scene/Component.h"

namespace quillory {

class DrawMapPath;

/// Shows the player a line on the floor to a place, until he gets there.
class DirectiveLineManager : public Component {
 public:
  Link<Transform> playerTransform;
  Link<SceneObject> directiveLine;
  Link<DrawMapPath> drawMapPath;
  float checkDistance = 1.5f;  ///< Metres from the target at which the line has done its job.
  Ref<Transform> currentLineTarget;
  float sqrThreshold = 0;

  /// Also shows the target's object.
  void ActivateDirectiveLine(Transform& target);
  /// Hides the line, the target and the path drawer.
  void DeActivateDirectiveLine();

 private:
  void OnDisable() override { watcher.Stop(); }

  Routine WatchForArrival();

  RoutineSlot watcher;
};

}  // namespace quillory
