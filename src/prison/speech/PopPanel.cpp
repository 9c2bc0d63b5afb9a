/*
 * Pop_In and Pop_Out set the direction in popsOut and start a routine that waits, then scales the
 * panel between startScale and endScale. A pop out hides the panel when its tween ends.
 */
#include "prison/speech/PopPanel.h"

namespace quillory {

void PopPanel::GetRefs() {
  mainPanel = object;
  popPanel = transform;
}

void PopPanel::Pop_In() {
  popsOut = false;
  mainPanel->SetActive(true);
  Animate();
}

void PopPanel::Pop_Out() {
  if (!mainPanel->IsActiveSelf()) return;
  popsOut = true;
  Animate();
  // Below a hidden parent nothing animates, and the panel must not come back with it.
  if (!object.IsActive()) mainPanel->SetActive(false);
}

void PopPanel::OnEnable() {
  if (popOnEnable) Animate();
}

void PopPanel::Animate() {
  StopAnimation();
  popRoutine.Restart(*this, DoAnimate());
}

Routine PopPanel::DoAnimate() {
  // Set before the wait, so during the delay the panel already stands at the pop's first scale.
  popPanel->SetLocalScale(popsOut ? endScale : startScale);
  co_await RealSeconds(delay);
  if (popsOut) {
    popTween = Tween::Scale(*this, *popPanel, startScale, popOutTime).Eased(popOutEase);
    popTween.Then([this] { mainPanel->SetActive(false); });
  } else {
    popTween = Tween::Scale(*this, *popPanel, endScale, popInTime).Eased(popInEase);
  }
  if (ignoreTimescale) popTween.Unscaled();
}

void PopPanel::StopAnimation() const {
  // Either the wait or the tween may be under way; a wait left running would start a second tween
  // later.
  popRoutine.Stop();
  popTween.Kill();
}

}  // namespace quillory
