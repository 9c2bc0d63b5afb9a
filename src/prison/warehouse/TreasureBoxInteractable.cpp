/*
 * Once a second a box cast decides whether the chest is free, and the answer, kept in
 * `isUnearthed`, picks both the hint and what a press does. A press on a free chest reports the
 * objective, records the opening in the prefs and hands over to the warehouse manager's cut-scene.
 * A press on a buried one shows the hint again.
 */
#include "prison/warehouse/TreasureBoxInteractable.h"

#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "engine/animation/Animator.h"
#include "prison/warehouse/WarehouseCanvasUI.h"
#include "prison/warehouse/WarehouseManager.h"

namespace quillory {
namespace {

constexpr float kCheckSeconds = 1;

}  // namespace

void TreasureBoxInteractable::OnStart() {
  CallEvery("KeepCheckingUnearthNew", kCheckSeconds, kCheckSeconds, [this] { KeepCheckingUnearthNew(); });
}

void TreasureBoxInteractable::KeepCheckingUnearthNew() {
  const Bounds bounds = collider->WorldBounds();
  const OrientedBox box{
      .center = bounds.Center(), .halfExtents = bounds.Size() / 2.f, .rotation = transform.Rotation()};
  // Normalized, so only the way `localDirection` points counts and not its length: (0, 0, 2)
  // sweeps the same path as (0, 0, 1).
  const Vec3 direction = transform.Rotation() * Normalized(localDirection);
  const bool unearthed = Physics::CastBox(box, direction, maxDistance, groundLayer, triggerInteraction).has_value();
  // A player who is looking at the box sees its hint change.
  if (std::exchange(isUnearthed, unearthed) != unearthed) {
    Registry().InteractionManager->ResetRaycastIfInteractableIs(*this);
  }
}

void TreasureBoxInteractable::ChangeAnim() {
  anim->SetBool("isOpen", true);
  PrefsManager::isTreasureState = 1;
}

void TreasureBoxInteractable::OnInteracted() {
  UICanvases& canvases = *Registry().UICanvases;
  if (isUnearthed) {
    EventManager::CheckProgression(Objectives::TreasureBox);
    DoOnInteracted();
    // Has to come before ShowCutscene, which puts the stock out only if the prefs already say that
    // the chest is open.
    ChangeAnim();
    canvases.SetCanvases(false, canvases.warehouseCanvasUI->popUpCanvas);
    Registry().WarehouseManager->ShowCutscene();
  } else {
    EventManager::ShowRegularHint(unEarthStr, false, true);
  }
  canvases.VibrateAndSoundBttn(true);
}

void TreasureBoxInteractable::OnLookAway() { EventManager::ItemInteraction(false, ""); }

}  // namespace quillory
