/*
 * Casts a ray through the middle of the view in the physics step and keeps at most one interaction
 * point as the target. A new point goes through Enter and other objects through LookAtScenery;
 * both leave the old target through CancelRayCast first, so its exit handler runs before anything
 * new is armed.
 */
#include "core/interaction/InteractionManager.h"

#include "core/hints/HintCanvas.h"
#include "core/interaction/GameplayCanvas.h"
#include "core/interaction/Interactable.h"
#include "core/panels/UICanvases.h"
#include "core/player/PlayerController.h"
#include "core/registry/ReferenceManager.h"
#include "core/state/GameConstants.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRouter.h"

namespace quillory {
namespace {

constexpr Vec2 kMiddleOfView{0.5f, 0.5f};

}  // namespace

bool InteractionManager::isMouseOverUI() { return IsOverUi(Input::PointerPosition()); }

bool InteractionManager::IsPlayerInTunnel() const {
  return Registry().PlayerController->transform.Position().y <= inDigBaseHeight;
}

Interactable* InteractionManager::CurrentHitObject() const { return currentHitObject.Get(); }

void InteractionManager::OnStart() {
  groundLayer = Layer(groundLayerMaskName);
  storeInteriorLayer = Layer(storeInteriorLayerMaskName);
  CallAfter("TurnOnCastRay", 1, [this] { TurnOnCastRay(); });
}

void InteractionManager::OnStep() {
  // Runs before the early return, so a destroyed target is tidied up even while a basketball in
  // hand stops the ray.
  if (hasHitObject && !currentHitObject) CancelRayCast();
  if (!castRay || GameConstants::isBasketBallInHand) return;
  const std::optional<Hit> hit = Physics::CastRay(mainCamera->ViewportRay(kMiddleOfView), rayLength, allInteractable);
  // A ray that hits nothing leaves the current target and the button as they are.
  if (!hit) return;

  Interactable* point = hit->object->Find<Interactable>();
  if (!point) {
    LookAtScenery(hit->object->GetLayer());
  } else if (!point->canInteract || hit->distance > point->raycastDetectionLength) {
    Disarm();
  } else if (currentHitObject != point) {
    Enter(*point);
  }
}

void InteractionManager::Enter(Interactable& point) {
  Disarm();
  // Set before the handler runs, so that code called from it already finds this point through
  // CurrentHitObject.
  currentHitObject = point;
  hasHitObject = true;
  point.OnRaycastHit();
}

void InteractionManager::LookAtScenery(Layer layer) {
  if (layer != groundLayer && layer != storeInteriorLayer) return Disarm();
  // Not Disarm: this repeats in each step of the look, and resetting the button each time would
  // drop the finger's hold.
  CancelRayCast();
  Registry().GameplayCanvas->ActivateActionBttn(false, false, false, layer == groundLayer);
  ShowDigIcon(layer == groundLayer);
}

void InteractionManager::Disarm() {
  CancelRayCast();
  Registry().GameplayCanvas->ResetActionBttn();
  ShowDigIcon(false);
}

void InteractionManager::ShowDigIcon(bool shown) {
  // The usual icon is written back only if the dig icon was up, so repeated calls with false write
  // nothing.
  if (shown || showsDigIcon) SetActionBtn_Icon(shown ? digActionIcon : defaultActionIcon);
  showsDigIcon = shown;
}

void InteractionManager::ResetRaycast() {
  CancelRayCast();
  castRay = true;
}

void InteractionManager::ResetAndOffRaycast() {
  CancelRayCast();
  castRay = false;
}

void InteractionManager::ResetRaycastIfInteractableIs(const Interactable& point) {
  if (currentHitObject == &point) ResetRaycast();
}

void InteractionManager::CancelRayCast() {
  // Both fields are cleared before the exit handler runs, so a handler that cancels again returns
  // here at once.
  if (!std::exchange(hasHitObject, false)) return;
  if (const Ref<Interactable> left = std::exchange(currentHitObject, nullptr)) return left->OnRaycastExit();
  // Reached when the target was destroyed: its exit handler can no longer run, so its traces are
  // removed here.
  ResetHintAndIcon();
  Registry().GameplayCanvas->ResetActionBttn();
}

void InteractionManager::SetActionBtn_Icon(const Sprite& icon) const {
  Registry().UICanvases->actionIcon->sprite = icon;
}

void InteractionManager::ResetHintAndIcon() const {
  Registry().UICanvases->hintCanvas->HideHint();
  ResetActionSprite();
}

}  // namespace quillory
