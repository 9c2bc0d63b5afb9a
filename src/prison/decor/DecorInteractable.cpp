/*
 * Turns a steady hold on a piece of decor into a pick. Aiming at the piece outlines it and
 * switches on the action button, each frame of a counted hold then fills the crosshair's ring, and
 * a nearly full ring hands the piece to the placement manager. The ring is by default the HUD's
 * and shared with the other pieces, so each piece keeps its own flag for whether it has filling to
 * undo.
 */
#include "prison/decor/DecorInteractable.h"

#include "core/hints/HintCanvas.h"
#include "core/interaction/ContinuousButtonHandler.h"
#include "core/interaction/GameplayCanvas.h"
#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvases.h"
#include "core/player/FPCCanvas.h"
#include "core/registry/ReferenceManager.h"
#include "core/state/GameConstants.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "prison/decor/Decor.h"
#include "prison/decor/FurnitureMesh.h"
#include "prison/decor/PlacementManager.h"

namespace quillory {
namespace {

HintCanvas& Hints() { return *Registry().UICanvases->hintCanvas; }

// An empty touch list counts as still; otherwise one moving finger, on the piece or elsewhere, is
// enough to fail.
bool LookIsStill() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.delta != Vec2(0)) return false;
  }
  return true;
}

}  // namespace

void DecorInteractable::TakeReferences() {
  playerController = Registry().PlayerController;
  interactionManager = Registry().InteractionManager;
  gameplayCanvas = Registry().GameplayCanvas;
  _placementManager = Registry().PlacementManager;
  if (!crosshairImage) crosshairImage = gameplayCanvas->crosshairFillImage;
}

void DecorInteractable::OnRaycastHit() {
  Interactable::OnRaycastHit();
  if (GameConstants::IsToolInHand()) {
    SetOutlined(false);
    Hints().ShowRegularHint("Hide tool first to move furniture.", false, false);
    return;
  }
  SetOutlined(true);
  gameplayCanvas->ActivateActionBttn(false, true, false);
  Hints().ShowRegularHint("Tap and hold to move furniture.", false, false);
}

void DecorInteractable::OnRaycastExit() {
  Interactable::OnRaycastExit();
  Hints().HideHint();
  gameplayCanvas->ResetActionBttn();
}

bool DecorInteractable::HoldCounts() const {
  const ContinuousButtonHandler& hold = *gameplayCanvas->actionBttnContinuous;
  if (!hold.isOn || !hold.isPickForPlacement || !IsTarget()) return false;
  if (hold.isPointerDown) return true;
  // Without the button, a finger resting on the mesh counts too, but not while the joystick is
  // pressed or a touch moves, so walking and looking around do not fill the ring.
  return !Registry().UICanvases->fpcCanvas->joystick->IsPressed() && furnitureMesh->isMouseDown && LookIsStill();
}

void DecorInteractable::OnFrame() {
  if (GameConstants::IsToolInHand() || !crosshairImage) return;
  Image& fill = *crosshairImage;
  if (HoldCounts()) {
    fills = true;
    fill.fillAmount += kFillRate * Time::Delta();
    // At 0.75 a second the ring reaches 0.99 after about 1.32 seconds of game time.
    if (fill.fillAmount < kPickedAt) return;
    // The finger may still be down at this point, so the flag is dropped by hand rather than left
    // standing until the release.
    furnitureMesh->isMouseDown = false;
    gameplayCanvas->ResetActionBttn();
    fill.fillAmount = 0;
    fills = false;
    OnPickedForPlacement();
  } else if (fills) {
    // Only the piece that filled the ring empties it, so that the others leave a hold on it alone.
    fill.fillAmount -= kEmptyRate * Time::Delta();
    if (fill.fillAmount > 0) return;
    fill.fillAmount = 0;
    fills = false;
  }
}

void DecorInteractable::OnPickedForPlacement() {
  interactionManager->ResetAndOffRaycast();
  _placementManager->StartPlacingDecor(*decor);
}

}  // namespace quillory
