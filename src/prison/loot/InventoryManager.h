#pragma once

#include <vector>

#include "core/save/KeyedList.h"
#include "core/save/PrisonRecords.h"
#include "engine/scene/Component.h"

namespace quillory {

class ItemObject;

/// The backpack: first in, first out, and saved at every change.
class InventoryManager : public Component {
 public:
  std::vector<int> backPackUpgrades;  ///< Items that it holds at each level.

  static bool HasRoom();
  /// Oldest first. Every record names an entry of the catalogue.
  const KeyedList<InventorySaveData>& Contents() const { return inventoryDataList; }

  /// Puts `item` in; it is for the caller to ask HasRoom.
  void AssignInventoryDataKVPValue(const ItemObject& item);
  /// Drops the oldest record. The caller lowers `PrefsManager::backpackItemsCount` and calls SetUI.
  void DirectRemoveItemFromInv();
  void ClearInventory();

  /// Does nothing at the last level.
  void UpgradeBagCapacity();
  void SetBackPackCapacity() const;
  static void SetUI();

  void SaveInventoryItemsData();
  void LoadInventoryItemsData();

 private:
  void OnStart() override;

  KeyedList<InventorySaveData> inventoryDataList;
};

}  // namespace quillory
