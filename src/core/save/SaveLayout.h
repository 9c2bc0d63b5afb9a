/*
 * Describes once, for both directions, how records map to JSON: Members hands each field to a
 * visitor as a name and a reference. The writer reads through that reference and the reader
 * assigns through it, so the two cannot drift apart. Members are looked up by name, so the order
 * of the calls does not matter to a saved game. The visitor is passed by value and must therefore
 * keep its state by reference.
 */
#pragma once

#include <utility>

#include "core/save/PrisonRecords.h"
#include "core/save/ShopRecords.h"
#include "core/state/ProgressionObjectiveType.h"

/// The member names of the save files, for writing and reading alike. Saved games rely on them: never change one.
namespace quillory::SaveLayout {

/// A list file is `{"<array>": [{"key": 1, "<value>": <record>}, ...]}`.
struct ListNames {
  // Names the array at the root of a list file; FromSaveJson refuses the file without it.
  const char* array;
  // Names the record inside each entry, beside "key".
  const char* value;
};

// Both names are null for a record type without a specialisation, so add one before saving a list
// of a new type.
template <class Record>
inline constexpr ListNames kList{};
template <>
inline constexpr ListNames kList<ItemSaveData>{"itemDataList", "itemDataValue"};
template <>
inline constexpr ListNames kList<InventorySaveData>{"inventoryDataList", "inventoryDataValue"};
// Needed although TableSaveData adds no fields: a specialisation is not inherited, so the one for
// ItemSaveData does not apply.
template <>
inline constexpr ListNames kList<TableSaveData>{"tableDataList", "tableDataValue"};
template <>
inline constexpr ListNames kList<DecorData>{"decorDataList", "decorDataValue"};
// Serves the furniture file and the storage furniture file alike; only the file name tells their
// contents apart.
template <>
inline constexpr ListNames kList<FurnitureData>{"furnitureDataList", "furnitureDataValue"};
// The second name begins with a capital, unlike the others, and lookup is case-sensitive.
template <>
inline constexpr ListNames kList<ProgressionObjectiveType>{"progressionObjectivesDataList",
                                                           "ProgressionObjectiveValue"};

// Each of these calls `visit` with the name and the value of every member.

template <class Record>
void Members(std::pair<int, Record>& entry, auto visit) {
  // The key is stored twice, here and as `myKey` in the records that have one: an item under key 4
  // is saved as "key": 4 with "myKey": 4 inside its value. KeyAbove heeds both, so a file in which
  // they differ still yields an unused key.
  visit("key", entry.first);
  visit(kList<Record>.value, entry.second);
}

void Members(Vec3& vector, auto visit) {
  visit("x", vector.x);
  visit("y", vector.y);
  visit("z", vector.z);
}

// The names decide which part is which, so the order in which the maths library stores or
// constructs a rotation has no bearing on the file.
void Members(Quat& rotation, auto visit) {
  visit("x", rotation.x);
  visit("y", rotation.y);
  visit("z", rotation.z);
  visit("w", rotation.w);
}

// Serves TableSaveData as well, which converts to its base here. A field added to TableSaveData
// itself would be left out of the file until it had an overload of its own.
void Members(ItemSaveData& record, auto visit) {
  visit("itemIndexToSpawn", record.itemIndexToSpawn);
  visit("myKey", record.myKey);
  visit("itemPosition", record.itemPosition);
  visit("itemRotation", record.itemRotation);
}

void Members(InventorySaveData& record, auto visit) {
  visit("itemIndexToSpawn", record.itemIndexToSpawn);
  visit("itemName", record.itemName);
  visit("myKey", record.myKey);
}

void Members(DecorData& record, auto visit) {
  visit("decorPrefabIndexInDecorManager", record.decorPrefabIndexInDecorManager);
  visit("myKey", record.myKey);
  visit("decorPosition", record.decorPosition);
  visit("decorRotation", record.decorRotation);
}

// `guardState` is saved as a number and clamped on loading, so the order of its enumerators is
// part of the save format.
void Members(GuardData& record, auto visit) {
  visit("guardState", record.guardState);
  visit("remainingTime", record.remainingTime);
}

void Members(StoreInteriorData& record, auto visit) {
  visit("unlockedFloorTextures", record.unlockedFloorTextures);
  visit("unlockedWallTextures", record.unlockedWallTextures);
}

void Members(ProductLicense& record, auto visit) {
  visit("productIdentity", record.productIdentity);
  visit("product", record.product);
  visit("perBoxPrice", record.perBoxPrice);
  visit("marketPrice", record.marketPrice);
  visit("unitPrice", record.unitPrice);
  visit("userPrice", record.userPrice);
  visit("hasUserSetPrice", record.hasUserSetPrice);
  visit("spentEnergyForSetPrice", record.spentEnergyForSetPrice);
  visit("isClaimedAsGift", record.isClaimedAsGift);
}

// `myLicenseNum` also makes up the file's name when SaveData saves the record.
void Members(LicenseData& record, auto visit) {
  visit("myLicenseNum", record.myLicenseNum);
  visit("myNumOfProducts", record.myNumOfProducts);
  visit("licensePrice", record.licensePrice);
  visit("reqShopLevel", record.reqShopLevel);
  visit("isUnLocked", record.isUnLocked);
  visit("products", record.products);
}

// A field added here is simply absent from older saves and then loads with the default that its
// struct gives it. The odd capitals in some names are part of the format too.
void Members(RackComponentsForSaving& record, auto visit) {
  visit("storageRackCapacity", record.storageRackCapacity);
  visit("storedProductPrefabLicenseNum", record.storedProductPrefabLicenseNum);
  visit("storedProductPrefabIndexInLicense", record.storedProductPrefabIndexInLicense);
  visit("numOfStoredProducts", record.numOfStoredProducts);
  visit("occupiedIndices", record.occupiedIndices);
  visit("unOccupiedIndices", record.unOccupiedIndices);
  visit("storedBoxesIndicesInBoxManager", record.storedBoxesIndicesInBoxManager);
  visit("boxProductPrefabLicenseNum", record.boxProductPrefabLicenseNum);
  visit("boxProductPrefabIndexInLicense", record.boxProductPrefabIndexInLicense);
  visit("numOfBoxProducts", record.numOfBoxProducts);
  visit("isRacked", record.isRacked);
  visit("isSavedBox", record.isSavedBox);
  visit("boxKeys", record.boxKeys);
  visit("numOfStoredBoxes", record.numOfStoredBoxes);
}

// The value of `rackComponentsForSaving` goes back through Write or Read and so ends up nested
// within the furniture's own entry.
void Members(FurnitureData& record, auto visit) {
  visit("furniturePrefabIndexInFurnitureManager", record.furniturePrefabIndexInFurnitureManager);
  visit("furniturePrefabIndexInStorageManager", record.furniturePrefabIndexInStorageManager);
  visit("rackComponentsForSaving", record.rackComponentsForSaving);
  visit("myKey", record.myKey);
  visit("furniturePosition", record.furniturePosition);
  visit("furnitureRotation", record.furnitureRotation);
}

}  // namespace quillory::SaveLayout
