/*
 * Turns a tap on a lying item into a gain and takes the item out of the tunnel. The kind of item
 * and the room left decide the way: coins add to the cash, a collectable goes to the boss or into
 * the backpack, and a collectable without room is refused. Both successful ways end in
 * LeaveTunnel, which stores the gain, deletes the item's record and hands the object to
 * ItemManager to be flown to the player and destroyed.
 */
#include "prison/loot/ItemInteractable.h"

#include "core/interaction/GameplayCanvas.h"
#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "core/state/GameConstants.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/storage/Preferences.h"
#include "prison/boss/BossManager.h"
#include "prison/boss/BossQuestUICanvas.h"
#include "prison/loot/InventoryManager.h"
#include "prison/loot/ItemManager.h"
#include "prison/loot/ItemObject.h"
#include "prison/loot/LootTexts.h"
#include "services/reporting/Reports.h"

namespace quillory {
namespace {

void ArmButtonForDigging() { Registry().GameplayCanvas->ActivateActionBttn(false, false, false); }

/// The player may dig on past the item: a shaft's floor can be covered in things that he has no room for.
void RefuseForLackOfRoom() {
  EventManager::ShowRegularHint("Backpack is <color=red>FULL</color>", false, false);
  const InteractionManager& interaction = *Registry().InteractionManager;
  interaction.SetActionBtn_Icon(interaction.digActionIcon);
  ArmButtonForDigging();
}

}  // namespace

void ItemInteractable::PlayMerchantGreetingsSound() const { Registry().SoundManager->PlayMerchantGreetings(); }

const ItemCollection& ItemInteractable::Item() const { return itemObj->itemScriptables->itemCollectionData; }

void ItemInteractable::OnLookAt() { EventManager::ItemInteraction(true, ItemLabel(Item())); }

void ItemInteractable::OnLookAway() {
  EventManager::ItemInteraction(false, "");
  ArmButtonForDigging();
}

void ItemInteractable::OnInteracted() {
  if (Item().itemType == ItemType::Coins) {
    TakeCoins();
  } else if (InventoryManager::HasRoom()) {
    TakeCollectable();
  } else {
    // Leaves before the hint and LeaveTunnel, so the item stays where it is and keeps its record.
    return RefuseForLackOfRoom();
  }
  EventManager::ShowRegularHint("Picked Up Item : <color=yellow>" + Item().itemNameToDisplay + "</color>", false, true);
  LeaveTunnel();
}

void ItemInteractable::TakeCoins() const {
  Registry().InteractionManager->ResetRaycast();
  Registry().SoundManager->PlayCoinGrabSound();
  PrefsManager::playerCash += static_cast<float>(Item().amount);
  ReportEarn(Item().amount, Money::Cash, "CoinDig");
}

void ItemInteractable::TakeCollectable() const {
  EventManager::CheckProgression(Objectives::Items);
  Registry().InteractionManager->ResetRaycast();
  Registry().SoundManager->PlayItemGrabSound();
  PrefsManager::hourItemsCollected += 1;
  if (IsWantedByTheBoss()) {
    TakeForTheBoss();
  } else {
    Registry().InventoryManager->AssignInventoryDataKVPValue(*itemObj);
  }
}

// The catalogue entry is compared by address, so any lying item of that entry will do. With no
// wanted item set the pointer is null and does not match.
bool ItemInteractable::IsWantedByTheBoss() const {
  return itemObj->itemScriptables.get() == BossManager::currentItem.get() && !GameConstants::HaveBossItem() &&
         GameConstants::IsBossRequestAccepted();
}

// No backpack record is made, so the item takes up no place there.
void ItemInteractable::TakeForTheBoss() const {
  GameConstants::SetBossItem(1);
  Registry().UICanvases->bossQuestUICanvas->CheckAllTheBossItem(true, true, itemObj->itemScriptables.get());
  EventManager::DoOnGetBossItem();
  EventManager::ShowTopHint("<color=green>Picked Up Boss's required Item : " + Item().itemNameToDisplay + " </color>",
                            false, true);
}

void ItemInteractable::LeaveTunnel() {
  SetInteractable(false);
  // What taking it gave (cash, the boss's item) is stored before it leaves the tunnel's file.
  Preferences::Current().Flush();
  Registry().ItemManager->DeleteItemFromSaveData(*itemObj);
  for (const Ref<Collider>& collider : allColls) collider->SetEnabled(false);
  // ItemObject's repeating check returns at once when the body is gone. Otherwise it could let the
  // item fall, or move it back to its last open place, in the middle of its flight.
  itemObj->rigid->DestroyComponent();
  Registry().ItemManager->DoLerp(object);
}

}  // namespace quillory
