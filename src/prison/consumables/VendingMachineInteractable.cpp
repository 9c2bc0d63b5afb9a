/*
 * Looking at the machine while the lunch hall is open offers its item on the purchase panel, and
 * looking away withdraws it. An accepted click starts a routine that buys the item, shows the can,
 * and a second later throws a copy of it out. `canInteract` stays false throughout, so further
 * clicks do nothing until it ends.
 */
#include "prison/consumables/VendingMachineInteractable.h"

#include "core/panels/UICanvases.h"
#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animated.h"
#include "engine/tween/Sequence.h"
#include "prison/boss/LunchHallOpen.h"
#include "prison/consumables/UseablesPurchasable.h"
#include "prison/decor/PurchaseUICanvas.h"

namespace quillory {

void VendingMachineInteractable::OnStart() {
  refMan = ReferenceManager::Instance.Get();
  gameplayCanvas = refMan->GameplayCanvas;
  purchaseUICanvas = refMan->UICanvases->purchaseUICanvas;
  canAnim = canObj->Find<Animated>();
}

void VendingMachineInteractable::OnRaycastHit() {
  // Before the hall opens, and while it empties after lunch, it is a machine like any other.
  if (!IsLunchHallOpen()) return;
  Interactable::OnRaycastHit();
  purchaseUICanvas->Offer(
      *purchaseAble, *this, [this] { OnPurchaseClicked(); }, picture);
}

void VendingMachineInteractable::OnRaycastExit() {
  // Whether or not the hall is still open: a panel offered before it closed goes with the look.
  Interactable::OnRaycastExit();
  purchaseUICanvas->Withdraw();
}

void VendingMachineInteractable::OnPurchaseClicked() {
  // The hall may have closed since the offer, so it is asked again. IsPurchasable comes last
  // because it shows hints: a click during dispensing stays silent.
  if (!canInteract || !IsLunchHallOpen() || !purchaseAble->IsPurchasable()) return;
  routine.Restart(*this, Dispense());
}

Routine VendingMachineInteractable::Dispense() {
  canObj->SetActive(true);
  canInteract = false;
  purchaseAble->OnPurchased();
  refMan->SoundManager->PlayVendingMachineSFX();
  co_await RealSeconds(1);
  // The copy takes its place and rotation from `canObj`, which is then hidden and kept for the
  // next purchase.
  FlyCanOut();
  canObj->SetActive(false);
  co_await RealSeconds(1);
  canInteract = true;
  refMan->UICanvases->VibrateAndSoundBttn(true);
}

void VendingMachineInteractable::FlyCanOut() {
  const Transform& tray = canObj->transform;
  SceneObject& can = canCopy.Instantiate(tray.Position(), tray.Rotation(), object.Parent());
  Pos = itemLerpPos->Position();
  Rot = Euler(0, static_cast<float>(turns.Range(-180, 180)), 0);
  // The jump and the turn run together, and the copy is destroyed after them if it still exists.
  Sequence(*this)
      .Append(Tween::Jump(*this, can.transform, Pos, itemJumpPower, 1, itemJumpDuration).Eased(SpawnEase))
      .Join(Tween::Rotate(*this, can.transform, Rot, itemRotTime))
      .Then([flying = Ref<SceneObject>(can)] {
        if (flying) flying->Destroy();
      });
}

}  // namespace quillory
