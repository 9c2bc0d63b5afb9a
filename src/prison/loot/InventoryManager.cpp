/*
 * Keeps the records of what the player carries, oldest first, next to three stored numbers: how
 * many there are, how many fit, and the next key. At the start the capacity is set before the
 * saved list is loaded, and loading brings the count and the key back in line with that list.
 * Adding and clearing then save the list and redraw the label, while room is judged from the
 * stored count, not from the list.
 */
#include "prison/loot/InventoryManager.h"

#include <fmt/format.h>

#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/save/SaveData.h"
#include "engine/text/Label.h"
#include "prison/loot/ItemManager.h"
#include "prison/loot/ItemObject.h"

namespace quillory {
namespace {

constexpr Color kHasRoom{0, 1, 0, 1};
constexpr Color kFull{1, 0, 0, 1};

}  // namespace

void InventoryManager::OnStart() {
  EventManager::OnSavePersistData.Subscribe(*this, &InventoryManager::SaveInventoryItemsData);
  SetBackPackCapacity();
  LoadInventoryItemsData();
}

bool InventoryManager::HasRoom() { return PrefsManager::backpackItemsCount < PrefsManager::backpackCapacity; }

void InventoryManager::AssignInventoryDataKVPValue(const ItemObject& item) {
  const ItemCollection& data = item.itemScriptables->itemCollectionData;
  PrefsManager::backpackItemsCount += 1;
  // The record takes the current key, and only then does the key move on: with 7 stored, this item
  // gets 7 and the next one 8.
  PutRecord(inventoryDataList, {data.thisIndex, data.itemNameToDisplay, PrefsManager::inventoryKey});
  PrefsManager::inventoryKey += 1;
  SaveInventoryItemsData();
  SetUI();
}

void InventoryManager::DirectRemoveItemFromInv() {
  if (inventoryDataList.empty()) return;
  inventoryDataList.erase(inventoryDataList.begin());
  SaveInventoryItemsData();
}

void InventoryManager::ClearInventory() {
  PrefsManager::backpackItemsCount = 0;
  inventoryDataList.clear();
  SaveInventoryItemsData();
  SetUI();
}

void InventoryManager::UpgradeBagCapacity() {
  const int nextLevel = PrefsManager::currentBackpackUpgrade + 1;
  // With three levels the last index is 2, so an upgrade from there would give 3 and stops here,
  // before anything is stored or reported.
  if (nextLevel >= std::ssize(backPackUpgrades)) return;
  PrefsManager::currentBackpackUpgrade = nextLevel;
  EventManager::CheckProgression(Objectives::Backpack, nextLevel);
  SetBackPackCapacity();
}

void InventoryManager::SetBackPackCapacity() const {
  PrefsManager::backpackCapacity = EntryAt(backPackUpgrades, PrefsManager::currentBackpackUpgrade);
  SetUI();
}

void InventoryManager::SetUI() {
  Label& label = *Registry().UICanvases->backpackStatsIndicator;
  label.SetText(fmt::format("{} / {}", PrefsManager::backpackItemsCount.Get(), PrefsManager::backpackCapacity.Get()));
  label.color = HasRoom() ? kHasRoom : kFull;
}

void InventoryManager::SaveInventoryItemsData() {
  if (const auto saveData = SaveData::Instance()) saveData->SaveIntoJsonInventoryItem(inventoryDataList);
}

void InventoryManager::LoadInventoryItemsData() {
  if (const auto saveData = SaveData::Instance()) inventoryDataList = saveData->LoadFromJsonInventoryItem();
  // Runs before the count is taken, so that a record without a catalogue entry does not use up a
  // place.
  std::erase_if(inventoryDataList, [](const auto& pair) {
    return !Registry().ItemManager->EntryOfSavedItem(pair.second.itemIndexToSpawn);
  });
  // The count is stored apart from the file, and a kill or a damaged file can leave the two at odds.
  PrefsManager::backpackItemsCount = static_cast<int>(inventoryDataList.size());
  PrefsManager::inventoryKey = KeyAbove(inventoryDataList, PrefsManager::inventoryKey);
  SetUI();
}

}  // namespace quillory
