#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace quillory {

/// Scales a speech bubble or a small panel in and out. Each pop takes over from the last, from its own first scale.
class PopPanel : public Component {
 public:
  PopPanel() { GetRefs(); }

  Link<SceneObject> mainPanel;  ///< What is shown and hidden.
  Link<Transform> popPanel;     ///< What is scaled.
  bool ignoreTimescale = true;
  bool popOnEnable = false;  ///< Plays the last pop again whenever it is shown; at first that is the pop in.
  float delay = 0;           ///< Real seconds before each pop.
  Ease popInEase = Ease::InOutBounce;
  float popInTime = 0.35f;  ///< Seconds.
  Ease popOutEase = Ease::OutFlash;
  float popOutTime = 0.2f;  ///< Seconds.
  float startScale = 0;
  float endScale = 1;

  /// Makes its own object the one that is shown and scaled.
  void GetRefs();
  void Pop_In();
  /// Hides the panel at the end. Does nothing to one that is hidden.
  void Pop_Out();

 private:
  void OnEnable() override;
  void OnDisable() override { StopAnimation(); }

  void Animate();
  Routine DoAnimate();
  void StopAnimation() const;

  bool popsOut = false;
  RoutineSlot popRoutine;
  Tween popTween;
};

}  // namespace quillory
