#pragma once

#include "engine/scene/Component.h"

namespace quillory {

class Image;
class Label;
class Vek_Loading;

/// The loading bar: it fills at an even pace from "0%" to "100%", moving its object towards `target` on the way,
/// and at the end may release the scene that the loading screen holds.
class LoadingFake : public Component {
 public:
  Link<Vek_Loading> VekLoading;
  /// Whether a full bar lets the loaded scene replace this one.
  bool allowLoadingSceneActivation = false;
  Ref<Transform> target;  ///< Where the object is at the full bar; it stays put without one.
  bool AdoptRotation = false;
  float initialWait = 0;  ///< Seconds before the bar moves.
  float timeToLerp = 0;   ///< Seconds for a full bar.
  Link<Image> ImageFill;
  Link<Label> m_loadingText;
  Vec3 initialPos;
  Quat initialRot;
  float t = 0;  ///< The bar's progress, 0 to 1.
  bool AllowLerp = false;

  /// Empties the bar, which fills in `seconds` after the initial wait.
  void TriggerFakeLerp(float seconds);
  void TriggerLerp() { AllowLerp = true; }

 private:
  void OnFrame() override;
  void Show(float fill);
};

}  // namespace quillory
