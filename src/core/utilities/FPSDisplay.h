#pragma once

#include "engine/scene/Component.h"

namespace quillory {

class Label;

/// A debug readout of the frame time, with two buttons that speed the game up and wrap round to normal speed.
class FPSDisplay : public Component {
 public:
  Link<Label> fpsText;
  Link<Label> timeScaleTxt;
  float YScaleStep = 0;
  float steppedScaleLimit = 1;
  float wholeScaleLimit = 1;

  void RaiseTimeScaleByStep() const { RaiseTimeScale(YScaleStep, steppedScaleLimit); }
  void RaiseTimeScaleByOne() const { RaiseTimeScale(1, wholeScaleLimit); }

 private:
  void OnFrame() override;

  void RaiseTimeScale(float step, float limit) const;

  float smoothedSeconds = 0;
};

}  // namespace quillory
