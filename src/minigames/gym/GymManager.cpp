/*
 * Runs a workout as a loop of growing rings. StartExercise sets a ring off; if it reaches its end
 * unpressed, the tween's callback calls StartExercise again and no turn is lost. ButtonPressed
 * freezes the ring, judges its size and passes to the Restart routine, which shrinks the goal and
 * calls StartExercise for the next ring. The last press raises IsGameEnded; the StartExercise that
 * follows sees it and goes to EndGame, which reports the energy and restores the values that the
 * presses changed.
 */
#include "minigames/gym/GymManager.h"

#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "minigames/MiniGameUIManager.h"

namespace quillory {
namespace {

void Show(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void GymManager::OnStart() {
  minigamesUI = MiniGameUIManager::Instance.Get();
  if (!minigamesUI) return;
  scalingShape = minigamesUI->scalingShape;
  scaleShapeImg = minigamesUI->scaleShapeImg;
  goalObj = minigamesUI->goalObj;
  goalObjImg = minigamesUI->goalObjImg;
}

void GymManager::GameStarted() {
  Show(objToEnable, true);
  // Has to come before SetPlayerPosition, which sets the speed from the stored value.
  StoreValues();
  turnsOfWorkout = totalTurns;
  SetPlayerPosition();
  PlaceDumBells();
  StartExercise();
}

void GymManager::StoreValues() {
  initialscaleSpeed = scalingSpeed;
  initialScale = iconStartScale;
  endScale = endPoint;
}

void GymManager::SetPlayerPosition() {
  scalingSpeed = initialscaleSpeed;
  Show(PlayerObj, true);
  Show(minigamesUI->gymPanel, true);
  if (PlayerObj && playerSitPoint) PlayerObj->transform.SetPose(*playerSitPoint);
}

void GymManager::PlaceDumBells() {
  for (size_t i = 0; i < std::min(dumbells.size(), _dumbbellParents.size()); ++i) {
    // Right in the hand: the hand point says how the grip lies in the fist.
    SceneObject& dumbbell = *dumbells[i];
    dumbbell.SetParent(&_dumbbellParents[i]->object, Keep::LocalPose);
    dumbbell.transform.SetLocalPosition(kZero);
    dumbbell.transform.SetLocalRotation(Quat());
  }
}

void GymManager::ResetDumbellPosition() {
  for (size_t i = 0; i < std::min(dumbells.size(), _dumbbellStartPositions.size()); ++i) {
    const Transform& rack = *_dumbbellStartPositions[i];
    SceneObject& dumbbell = *dumbells[i];
    // The dumbbell goes under the same parent as its rack point, not under the point itself.
    dumbbell.SetParent(rack.object.Parent());
    dumbbell.transform.SetPose(rack);
  }
}

void GymManager::StartExercise() {
  minigamesUI->SetGymButton();
  Show(minigamesUI->gymPanel, true);
  InitializeSetting();
  if (IsGameEnded) return EndGame();
  currentTween = Tween::Scale(*this, scalingShape->transform, endPoint, scalingSpeed).Then([this] {
    // Not pressed in time: the ring starts over, and no press is used.
    Show(minigamesUI->gymPanel, false);
    StartExercise();
  });
}

void GymManager::InitializeSetting() {
  // This also ends the tween that a press left paused.
  Tween::KillAll(scalingShape->transform);
  scalingShape->transform.SetLocalScale(startPoint);
  SetScalingImgColor(defaultScoreColor);
  SetGoalColor(kWhite);
}

bool GymManager::IsRingGrowing() const {
  return currentTween.IsRunning() && minigamesUI && minigamesUI->pressButton && minigamesUI->pressButton->interactable;
}

float GymManager::RingScale() const { return scalingShape->transform.LocalScale().x; }

void GymManager::ButtonPressed() {
  // One press a ring: the button is unusable until the next one sets off.
  if (!IsRingGrowing()) return;
  totalTurns -= 1;
  // This is a duration, so less is faster: 1.5 seconds becomes 1.4 for the next ring and 1.0 after
  // five presses.
  scalingSpeed -= increasingspeedValue;
  // The turns are refilled here for the next workout already, so it is IsGameEnded that carries
  // the end to StartExercise.
  if (totalTurns <= 0) {
    IsGameEnded = true;
    totalTurns = kLaterTurns;
  }
  goalScale = goalObj->transform.LocalScale().x;
  // With the goal at 0.8 and a tolerance of 0.05, rings from 0.75 to 0.85 are hits. The goal
  // shrinks to 0.75 after the press, and the next window is 0.70 to 0.80.
  const HitWindow window = WindowAround(goalScale, valueToDecrease);
  scoreGreaterThan = window.scoreGreaterThan;
  scoreLessThan = window.scoreLessThan;
  // Paused, the ring stays on view at the size that is judged, and its callback cannot set off
  // another ring during the restart delay.
  currentTween.Pause();
  Registry().SoundManager->PlayWeightPullUpSFX();
  if (window.Holds(RingScale())) {
    ShowFullScreenEffect(false);
    totalIncreaseEnergy += energyToIncrease;
    Trigger("Success");
    SetGoalColor(perfectScoreColor);
    if (hitSFX.audioSource) SoundManager::PlaySound(*hitSFX.audioSource, hitSFX.audioClip, hitSFX.volume);
  } else {
    ShowFullScreenEffect(true);
    Trigger("Fail");
    SetGoalColor(failScoreColor);
    if (missSFX.audioSource) SoundManager::PlaySound(*missSFX.audioSource, missSFX.audioClip, missSFX.volume);
  }
  RestartExcercise();
}

void GymManager::RestartExcercise() {
  if (minigamesUI->pressButton) minigamesUI->pressButton->interactable = false;
  restart.Restart(*this, Restart());
}

Routine GymManager::Restart() {
  co_await Seconds(restartDelay);
  // A miss reddens the view for a moment only: left on, it would hang over the next ring, which may well be a hit.
  ShowFullScreenEffect(false);
  Show(minigamesUI->gymPanel, false);
  co_await Seconds(restartDelay);
  // The goal and the end shrink before StartExercise, whose tween takes endPoint as its target.
  UpdateScale();
  StartExercise();
}

void GymManager::UpdateScale() {
  goalObj->transform.SetLocalScale(goalObj->transform.LocalScale() - Vec3(valueToDecrease));
  endPoint -= Vec3(valueToDecrease);
}

void GymManager::EndGame() {
  Show(minigamesUI->gymPanel, false);
  currentTween.Kill();
  IsGameEnded = false;
  // Reported before ResetWorkout sets the total to zero.
  minigamesUI->GymGameEnd(totalIncreaseEnergy);
  ResetWorkout();
}

void GymManager::ResetWorkout() {
  Show(PlayerObj, false);
  scalingSpeed = initialscaleSpeed;
  goalObj->transform.SetLocalScale(initialScale);
  scoreGreaterThan = 0;
  scoreLessThan = 0;
  totalIncreaseEnergy = 0;
  endPoint = endScale;
  ResetDumbellPosition();
}

void GymManager::GameEnd() {
  // Left before the end: nothing pending may go on, nothing is gained, and the next workout starts afresh.
  const bool isUnderWay = PlayerObj && PlayerObj->IsActiveSelf();
  restart.Stop();
  currentTween.Kill();
  if (scalingShape) Tween::KillAll(scalingShape->transform);
  // ResetWorkout hides the body, so a workout that has already finished is not reset again and
  // keeps the turns refilled for the next one.
  if (isUnderWay) {
    IsGameEnded = false;
    totalTurns = turnsOfWorkout;
    ResetWorkout();
  }
  ShowFullScreenEffect(false);
  Show(minigamesUI->gymPanel, false);
  Show(objToEnable, false);
}

void GymManager::SetScalingImgColor(Color color) const {
  if (scaleShapeImg) scaleShapeImg->color = color;
}

void GymManager::SetGoalColor(Color color) const {
  if (goalObjImg) goalObjImg->color = color;
}

void GymManager::ShowFullScreenEffect(bool shown) const { Show(minigamesUI->fullScreenVfx, shown); }

void GymManager::Trigger(const char* name) const {
  for (const Ref<Animator>& animator : {playerAnimator, spotterAnimator}) {
    if (animator) animator->SetTrigger(name);
  }
}

}  // namespace quillory
