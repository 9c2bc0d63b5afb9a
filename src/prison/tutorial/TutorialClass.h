#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace quillory {

class Interactable;
class TutorialManager;

/// One step of the guided tutorial: the one interaction point that it unlocks, what points the player there, and
/// where the camera turns.
class TutorialClass : public Component {
 public:
  Ref<TutorialManager> tutManager;
  float startDelay = 0;  ///< Scaled seconds before the step shows.
  std::string tutName;   ///< In the analytics events.
  std::string tutAttributionEventName;
  Ref<Interactable> interactable;  ///< None for a step that needs no point, such as digging.
  Ref<Transform> lookAtTarget;
  // Any of these that are there show for the step.
  Ref<SceneObject> indicationArrow;
  Ref<SceneObject> highlightedMesh;
  Ref<SceneObject> uiArrow;
  Ref<SceneObject> uihighlighter;
  Ref<SceneObject> TutObject;
  Event<> onTutActivate;

  /// Shows or hides the highlight objects that are there.
  void SetHighlights(bool shown) const;
  /// Takes everything from step `index` of the manager's list.
  void GetData(int index);
};

}  // namespace quillory
