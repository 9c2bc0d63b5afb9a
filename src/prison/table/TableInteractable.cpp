/*
 * Lays one backpack item on the table per interaction, from the front of the backpack's list.
 * OnInteracted refuses an empty backpack with a hint; otherwise it reports progress, lowers the
 * saved count, hands the item to the table and then takes it out of the backpack. The table cannot
 * be used while the player is in the tunnel.
 */
#include "prison/table/TableInteractable.h"

#include "core/interaction/InteractionManager.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "prison/loot/InventoryManager.h"
#include "prison/loot/ItemManager.h"
#include "prison/table/TableManager.h"

namespace quillory {

void TableInteractable::PlayMerchantGreetingsSound() const { Registry().SoundManager->PlayMerchantGreetings(); }

bool TableInteractable::IsAvailable() const { return !Registry().InteractionManager->IsPlayerInTunnel(); }

void TableInteractable::OnInteracted() {
  InventoryManager& backpack = *Registry().InventoryManager;
  // Either sign of emptiness is enough to refuse, so below the count cannot drop under zero and
  // front() has an entry.
  if (PrefsManager::backpackItemsCount <= 0 || backpack.Contents().empty()) {
    EventManager::ShowRegularHint("Backpack is <color=red> EMPTY </color>", false, false);
    return;
  }
  EventManager::CheckProgression(Objectives::Table);
  PrefsManager::backpackItemsCount -= 1;
  InventoryManager::SetUI();
  // Read while the item is still in the list, since the removal comes last.
  const int oldest = backpack.Contents().front().second.itemIndexToSpawn;
  // Onto the table's file before out of the backpack's, so that a kill between the two loses nothing.
  if (const ItemScriptablesPtr entry = Registry().ItemManager->EntryOfSavedItem(oldest)) {
    Registry().TableManager->DoItemLerp(*entry);
  }
  backpack.DirectRemoveItemFromInv();
  Registry().SoundManager->PlayItemPlaceSound();
}

}  // namespace quillory
