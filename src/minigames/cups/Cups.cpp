/*
 * Moves a cup with tweens whose targets are worked out from where it stands at the call, and
 * passes a press on to the swap manager. That manager sets canInteract to say when the cup may be
 * picked, and reads hasLifted to tell which cups are up.
 */
#include "minigames/cups/Cups.h"

#include "engine/input/Input.h"
#include "engine/render/Outline.h"
#include "minigames/MinigamesManager.h"
#include "minigames/cups/BallCupSwapManager.h"

namespace quillory {
namespace {

constexpr float kNoLength = 1e-5f;
constexpr float kIdleSway = 0.03f;  ///< Metres along its own x.

Vec3 NormalisedOrZero(Vec3 vector) {
  const float length = Length(vector);
  return length <= kNoLength ? Vec3(0) : vector / length;
}

}  // namespace

Tween Cups::MoveToAnchor(Vec3 targetAnchor, float duration) {
  startPos = transform.Position();
  endPos = targetAnchor;
  // A target where the cup already stands gives a zero direction and a zero sideways vector, so a
  // cup swapped with itself stays put.
  direction = NormalisedOrZero(endPos - startPos);
  lateral = NormalisedOrZero(Cross(kUp, direction));
  // Going from x 0 to x 1 at z 0, the path bends through z -0.2; the cup coming back bends through
  // z 0.2, as the reversed direction flips the sideways vector.
  midPosition = (startPos + endPos) / 2.f + lateral * lateralArc;
  waypoints = {midPosition, endPos};
  return Tween::Path(*this, transform, waypoints, duration).Eased(Ease::InOutSine);
}

void Cups::LiftGlassUp() {
  hasLifted = true;
  upTarget = transform.Position() + kUp * liftHeight;
  Tween::Move(*this, transform, Axis::Y, upTarget.y, liftDuration).Eased(Ease::OutCubic);
}

void Cups::LiftGlassDown() {
  hasLifted = false;
  downTarget = transform.Position() - kUp * liftHeight;
  Tween::Move(*this, transform, Axis::Y, downTarget.y, liftDuration).Eased(Ease::OutCubic);
  Tween::LocalRotate(*this, transform, currentRotation, liftDuration).Eased(Ease::OutCubic);
}

bool Cups::RevealResult() {
  LiftGlassUp();
  // An even number of yoyo passes brings the cup back to the rotation it began from.
  Tween::LocalRotate(*this, transform, liftRotation, liftrotationDur).Looped(4, Loop::Yoyo);
  return haveBall;
}

void Cups::AnimateIdleGlass() {
  const Vec3 sway = transform.LocalPosition() + kRight * kIdleSway;
  tween = Tween::LocalMove(*this, transform, sway, posDuration)
              .Eased(Ease::OutQuint)
              .Delayed(posDelay)
              .Looped(Tween::kEndless, Loop::Yoyo);
}

void Cups::StopIdleRotation() { tween.Complete(); }

void Cups::Initialize() {
  haveBall = false;
  hasLifted = false;
}

void Cups::SetOutline(bool shown, Color color) const {
  cupOutline->color = color;
  cupOutline->SetEnabled(shown);
}

void Cups::OnPressStart() {
  mouseDownPosition = Input::PointerPosition();
  if (!MinigamesManager::Instance || !canInteract) return;
  MinigamesManager::Instance->cupSwapManager->OnGlassClicked(object);
}

}  // namespace quillory
