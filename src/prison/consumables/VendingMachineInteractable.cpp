#include "prison/consumables/VendingMachineInteractable.h"

#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animated.h"
#include "engine/tween/Sequence.h"
#include "prison/consumables/UseablesPurchasable.h"
#include "prison/decor/PurchaseUICanvas.h"
#include "prison/lunch/LunchManager.h"

namespace quillory {

bool VendingMachineInteractable::IsHallOpen() {
  if (PrefsManager::isLunchActive != 1) return false;
  const LunchManager* lunch = Registry().LunchManager.Get();
  return !lunch || !lunch->isLunchTimerActive();  // Without a lunch manager there is no countdown to wait for.
}

void VendingMachineInteractable::OnStart() {
  refMan = ReferenceManager::Instance.Get();
  gameplayCanvas = refMan->GameplayCanvas;
  purchaseUICanvas = refMan->UICanvases->purchaseUICanvas;
  canAnim = canObj->Find<Animated>();
}

void VendingMachineInteractable::OnRaycastHit() {
  Interactable::OnRaycastHit();
  purchaseUICanvas->Offer(
      *purchaseAble, *this, [this] { OnPurchaseClicked(); }, picture);
}

void VendingMachineInteractable::OnRaycastExit() {
  Interactable::OnRaycastExit();
  purchaseUICanvas->Withdraw();
}

void VendingMachineInteractable::OnPurchaseClicked() {
  if (!canInteract || !IsHallOpen() || !purchaseAble->IsPurchasable()) return;
  routine.Restart(*this, Dispense());
}

Routine VendingMachineInteractable::Dispense() {
  canObj->SetActive(true);
  canInteract = false;
  purchaseAble->OnPurchased();
  refMan->SoundManager->PlayVendingMachineSFX();
  co_await RealSeconds(1);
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
  Sequence(*this)
      .Append(Tween::Jump(*this, can.transform, Pos, itemJumpPower, 1, itemJumpDuration).Eased(SpawnEase))
      .Join(Tween::Rotate(*this, can.transform, Rot, itemRotTime))
      .Then([flying = Ref<SceneObject>(can)] {
        if (flying) flying->Destroy();
      });
}

}  // namespace quillory
