#pragma once

#include "engine/scene/Component.h"

namespace quillory {

class AdBreaksController;
class Label;

/// A debug panel with the ad-break timer and the interval in force.
class AdsDebugger : public Component {
 public:
  Link<AdBreaksController> adBreaks;
  Link<SceneObject> panel;       ///< Shown or hidden as a whole.
  Link<SceneObject> innerPanel;  ///< Folded away by ToggleDebug.
  Link<Label> timerText;
  Link<Label> thresholdText;

  void ToggleDebug() const;
  void SetDebugCanvas(bool shown) const;

 private:
  void OnStep() override;
};

}  // namespace quillory
