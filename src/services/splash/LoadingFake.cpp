/*
 * Fills the bar in two stages: TriggerFakeLerp resets it and schedules TriggerLerp, whose flag
 * then lets OnFrame advance `t` each frame. The scene load it releases belongs to Vek_Loading,
 * which also chooses the duration.
 */
#include "services/splash/LoadingFake.h"

#include <cmath>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "services/splash/Vek_Loading.h"

namespace quillory {

void LoadingFake::TriggerFakeLerp(float seconds) {
  timeToLerp = seconds;
  initialPos = transform.LocalPosition();
  initialRot = transform.LocalRotation();
  t = 0;
  Show(0);
  CancelCall("TriggerLerp");
  CallAfter("TriggerLerp", initialWait, [this] { TriggerLerp(); });
}

void LoadingFake::OnFrame() {
  if (!AllowLerp) return;
  // With timeToLerp at 4.5, a frame of 0.045 seconds adds 0.01.
  t += Time::Delta() / timeToLerp;
  const float along = std::clamp(t, 0.0f, 1.0f);
  if (target) {
    transform.SetLocalPosition(glm::mix(initialPos, target->LocalPosition(), along));
    if (AdoptRotation) transform.SetLocalRotation(glm::slerp(initialRot, target->LocalRotation(), along));
  }
  Show(t);
  if (t < 1) return;
  if (allowLoadingSceneActivation && VekLoading->asyncOperation) VekLoading->asyncOperation->allowActivation = true;
  // The last step may overshoot: a `t` of 1.015 has just been shown as "102%", and this settles it
  // at "100%" in the same frame.
  Show(1);
  AllowLerp = false;
  t = 0;
}

void LoadingFake::Show(float fill) {
  ImageFill->fillAmount = fill;
  m_loadingText->SetText(std::to_string(static_cast<int>(std::ceil(fill * 100))) + "%");
}

}  // namespace quillory
