#pragma once

#include <optional>

#include "core/registry/SceneSingleton.h"
#include "core/save/KeyedList.h"
#include "core/save/PrisonRecords.h"
#include "core/save/ShopRecords.h"
#include "core/state/ProgressionObjectiveType.h"

namespace quillory {

/// The only way to the JSON save files. It holds nothing: a save writes the whole file and a load builds a new list,
/// sorted by key. Nothing throws; a file that is missing, blank or unreadable loads as an empty list or as no record.
class SaveData : public SceneSingleton<SaveData> {
 public:
  bool isDebug = false;  ///< Also logs what went well, and files that are not there.

  void SaveIntoJsonItems(const KeyedList<ItemSaveData>& list) const;
  void SaveIntoJsonItemInstantly(const KeyedList<ItemSaveData>& list) const { SaveIntoJsonItems(list); }
  KeyedList<ItemSaveData> LoadFromJsonItem() const;
  void DeleteItemData() const;

  void SaveIntoJsonInventoryItem(const KeyedList<InventorySaveData>& list) const;
  void SaveIntoJsonInventoryItemInstantly(const KeyedList<InventorySaveData>& list) const {
    SaveIntoJsonInventoryItem(list);
  }
  KeyedList<InventorySaveData> LoadFromJsonInventoryItem() const;
  void DeleteInventoryItemData() const;

  void SaveIntoJsonTableItem(const KeyedList<TableSaveData>& list) const;
  void SaveIntoJsonTableItemInstantly(const KeyedList<TableSaveData>& list) const { SaveIntoJsonTableItem(list); }
  KeyedList<TableSaveData> LoadFromJsonTableItem() const;
  void DeleteTableItemData() const;

  // The plain save of these three leaves the file alone when the list is empty; the instant one writes it.
  void SaveIntoJsonDecor(const KeyedList<DecorData>& list) const;
  void SaveIntoJsonDecorInstantly(const KeyedList<DecorData>& list) const;
  KeyedList<DecorData> LoadFromJsonDecor() const;
  void DeleteDecorData() const;

  void SaveIntoJsonFurniture(const KeyedList<FurnitureData>& list) const;
  void SaveIntoJsonFurnitureInstantly(const KeyedList<FurnitureData>& list) const;
  KeyedList<FurnitureData> LoadFromJsonFurniture() const;
  void DeleteFurnitureData() const;

  void SaveIntoJsonStorageFurniture(const KeyedList<FurnitureData>& list) const;
  void SaveIntoJsonStorageFurnitureInstantly(const KeyedList<FurnitureData>& list) const;
  KeyedList<FurnitureData> LoadFromJsonStorageFurniture() const;
  void DeleteStorageFurnitureData() const;

  // This list is loaded in the order in which it was saved.
  void SaveIntoJsonProgressionObjective(const KeyedList<ProgressionObjectiveType>& list) const;
  KeyedList<ProgressionObjectiveType> LoadFromJsonProgressionObjective() const;
  void DeleteProgressionObjectiveData() const;

  void SaveIntoJsonGuardData(const GuardData& record) const;
  /// This load follows its caller's debug switch.
  std::optional<GuardData> GetGuardSaveDataFromJson(bool debugLogs = false) const;
  void DeleteGuardData() const;

  void SaveIntoJsonStoreInterior(const StoreInteriorData& record) const;
  std::optional<StoreInteriorData> GetStoreInteriorDataFromJson() const;
  void DeleteStoreInteriorData() const;

  void SaveIntoJsonLicense(const LicenseData& record) const;
  std::optional<LicenseData> GetLicenseDataFromJsonAt(int licenseNum) const;
  void DeleteLicenseAt(int licenseNum) const;
};

}  // namespace quillory
