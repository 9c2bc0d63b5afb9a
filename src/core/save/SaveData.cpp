/*
 * Turns the save, load and delete calls of SaveData into operations on SaveFile objects, which
 * know the file's name and its log words. Files with fixed words are constants, while the guard's
 * and the licences' are built anew on each call. A list goes down whole and comes back through
 * LoadList or LoadSorted, which turn "nothing loaded" into an empty list; a single record comes
 * back as an optional. Failures are dealt with in SaveFile, so the methods here have none to
 * report to their callers.
 */
#include "core/save/SaveData.h"

#include <fmt/format.h>

#include "core/save/SaveFile.h"

namespace quillory {
namespace {

// No words are given for a missing file, so that case passes silently even with debugging on. The
// deletion words fall back to `savedAs`.
const SaveFile kItems{.name = "ItemSaveData.json", .savedAs = "Item"};
const SaveFile kInventory{.name = "InventorySaveData.json",
                          .savedAs = "InventoryItem",
                          .deletedAs = "Item",
                          .whenMissing = "InventoryItemSaveData.json not found."};
// Borrows the words of `kInventory`, so it must stay below it: objects in one source file are
// initialised in the order of their definition. The "Saved" lines of the two differ only in the
// location that they end with.
const SaveFile kTable{.name = "TableItemsSaveData.json",
                      .savedAs = kInventory.savedAs,
                      .deletedAs = kInventory.deletedAs,
                      .whenMissing = kInventory.whenMissing};
const SaveFile kDecor{.name = "DecorSaveData.json", .savedAs = "Decor", .whenMissing = "DecorSaveData.json not found."};
// The promise of an empty list in these words is kept by LoadList, not by SaveFile, which yields
// no content at all.
const SaveFile kFurniture{.name = "FurnitureSaveData.json",
                          .savedAs = "Furniture",
                          .whenMissing = "FurnitureSaveData not found.",
                          .whenBlank = "FurnitureSaveData is empty. Returning an empty list.",
                          .whenInvalid = "FurnitureSaveData contains invalid data. Returning an empty list.",
                          .beforeParseError = "Failed to parse FurnitureSaveData: "};
const SaveFile kStorageFurniture{
    .name = "StorageFurnitureSaveData.json",
    .savedAs = "Storage Furniture",
    .whenMissing = "StorageFurnitureSaveData not found.",
    .whenBlank = "StorageFurnitureSaveData is empty. Returning an empty list.",
    .whenInvalid = "StorageFurnitureSaveData contains invalid data. Returning an empty list.",
    .beforeParseError = "Failed to parse StorageFurnitureSaveData: "};
const SaveFile kObjectives{.name = "ProgressionObjectiveSaveData.json",
                           .savedAs = "ProgressionObjective",
                           .whenMissing = "ProgressionObjectiveSaveData.json not found."};
const SaveFile kStoreInterior{.name = "StoreInteriorData.json", .savedAs = "StoreInteriorData"};

// Built on each call because its missing-file text holds the full path. As a constant it would ask
// the app for its data folder during static initialisation, before main runs.
SaveFile GuardFile() {
  SaveFile file{.name = "GuardData.json",
                .savedAs = "DayTime",
                .deletedAs = "GuardData",
                .whenBlank = "GuardData.json exists but is empty."};
  // Set only now, since Path() needs the `name` that the initialiser above has filled in.
  file.whenMissing = "GuardData.json does not exist at path: " + file.Path().string();
  return file;
}

// Each licence has a file of its own, so number 3 goes to LicensesData_3.json. SetAsideNotice
// knows these files by the part of the name before the number, so the two must change together.
SaveFile LicenseFile(int licenseNum) {
  return {.name = fmt::format("LicensesData_{}.json", licenseNum), .savedAs = "License", .deletedAs = "Licenses"};
}

template <class Record>
KeyedList<Record> LoadList(const SaveFile& file, bool isDebug) {
  // A missing, blank or unreadable file gives the same result as a saved empty list; a caller
  // cannot tell them apart.
  return file.Load<KeyedList<Record>>(isDebug).value_or(KeyedList<Record>());
}

template <class Record>
KeyedList<Record> LoadSorted(const SaveFile& file, bool isDebug) {
  KeyedList<Record> list = LoadList<Record>(file, isDebug);
  // Sorts by the key of the pair, not by the record's own `myKey`. Being stable, it leaves entries
  // with equal keys in file order: keys 5, 2, 5 become 2, 5, 5, with the 5 that stood first still
  // ahead.
  std::ranges::stable_sort(list, {}, &std::pair<int, Record>::first);
  return list;
}

// Tells whether a save may go on. On an empty list the caller skips the write, so the file keeps
// its earlier entries; to clear them takes the instant save or the delete. The refusal is logged
// only when debugging.
bool HasEntries(const auto& list, std::string_view kind, bool isDebug) {
  if (list.empty() && isDebug) SendDebug(fmt::format("{} data list is null or empty. Aborting save.", kind));
  return !list.empty();
}

}  // namespace

// An empty list is written too, and so clears what the file held.
void SaveData::SaveIntoJsonItems(const KeyedList<ItemSaveData>& list) const { kItems.Save(list, isDebug); }
KeyedList<ItemSaveData> SaveData::LoadFromJsonItem() const { return LoadSorted<ItemSaveData>(kItems, isDebug); }
void SaveData::DeleteItemData() const { kItems.Delete(isDebug); }

void SaveData::SaveIntoJsonInventoryItem(const KeyedList<InventorySaveData>& list) const {
  kInventory.Save(list, isDebug);
}
KeyedList<InventorySaveData> SaveData::LoadFromJsonInventoryItem() const {
  return LoadSorted<InventorySaveData>(kInventory, isDebug);
}
void SaveData::DeleteInventoryItemData() const { kInventory.Delete(isDebug); }

void SaveData::SaveIntoJsonTableItem(const KeyedList<TableSaveData>& list) const { kTable.Save(list, isDebug); }
KeyedList<TableSaveData> SaveData::LoadFromJsonTableItem() const { return LoadSorted<TableSaveData>(kTable, isDebug); }
void SaveData::DeleteTableItemData() const { kTable.Delete(isDebug); }

void SaveData::SaveIntoJsonDecor(const KeyedList<DecorData>& list) const {
  // Removing the last piece of decor and then saving this way leaves that piece in the file, to
  // come back on the next load.
  if (HasEntries(list, "Decor", isDebug)) kDecor.Save(list, isDebug);
}
// Without the check for entries, an empty list is written as an empty array, which later loads as
// an empty list.
void SaveData::SaveIntoJsonDecorInstantly(const KeyedList<DecorData>& list) const { kDecor.Save(list, isDebug); }
KeyedList<DecorData> SaveData::LoadFromJsonDecor() const { return LoadSorted<DecorData>(kDecor, isDebug); }
void SaveData::DeleteDecorData() const { kDecor.Delete(isDebug); }

void SaveData::SaveIntoJsonFurniture(const KeyedList<FurnitureData>& list) const {
  if (HasEntries(list, "Furniture", isDebug)) kFurniture.Save(list, isDebug);
}
void SaveData::SaveIntoJsonFurnitureInstantly(const KeyedList<FurnitureData>& list) const {
  kFurniture.Save(list, isDebug);
}
KeyedList<FurnitureData> SaveData::LoadFromJsonFurniture() const {
  return LoadSorted<FurnitureData>(kFurniture, isDebug);
}
void SaveData::DeleteFurnitureData() const { kFurniture.Delete(isDebug); }

void SaveData::SaveIntoJsonStorageFurniture(const KeyedList<FurnitureData>& list) const {
  // The kind is only a word for the log; the file is chosen by `kStorageFurniture`. Both furniture
  // files hold the same record type, so the compiler would not notice if the two were swapped.
  if (HasEntries(list, "Storage furniture", isDebug)) kStorageFurniture.Save(list, isDebug);
}
void SaveData::SaveIntoJsonStorageFurnitureInstantly(const KeyedList<FurnitureData>& list) const {
  kStorageFurniture.Save(list, isDebug);
}
KeyedList<FurnitureData> SaveData::LoadFromJsonStorageFurniture() const {
  return LoadSorted<FurnitureData>(kStorageFurniture, isDebug);
}
void SaveData::DeleteStorageFurnitureData() const { kStorageFurniture.Delete(isDebug); }

void SaveData::SaveIntoJsonProgressionObjective(const KeyedList<ProgressionObjectiveType>& list) const {
  kObjectives.Save(list, isDebug);
}
KeyedList<ProgressionObjectiveType> SaveData::LoadFromJsonProgressionObjective() const {
  // Uses LoadList, not LoadSorted, because the order of the entries is itself kept here.
  return LoadList<ProgressionObjectiveType>(kObjectives, isDebug);
}
void SaveData::DeleteProgressionObjectiveData() const { kObjectives.Delete(isDebug); }

void SaveData::SaveIntoJsonGuardData(const GuardData& record) const { GuardFile().Save(record, isDebug); }
std::optional<GuardData> SaveData::GetGuardSaveDataFromJson(bool debugLogs) const {
  // `debugLogs` takes the place of `isDebug` here, also for the notes on a missing or blank file.
  // Real failures are logged either way.
  const auto record = GuardFile().Load<GuardData>(debugLogs);
  if (record && debugLogs) {
    SendDebug(fmt::format("Guard Data: GuardState: {}", NameOf(record->guardState)));
    SendDebug(fmt::format("Guard Data: Remaining Time: {}", record->remainingTime));
  }
  return record;
}
void SaveData::DeleteGuardData() const { GuardFile().Delete(isDebug); }

void SaveData::SaveIntoJsonStoreInterior(const StoreInteriorData& record) const {
  kStoreInterior.Save(record, isDebug);
}
// No value means that there was no file, a blank one or an unreadable one, so the caller needs its
// own starting state for all three.
std::optional<StoreInteriorData> SaveData::GetStoreInteriorDataFromJson() const {
  return kStoreInterior.Load<StoreInteriorData>(isDebug);
}
void SaveData::DeleteStoreInteriorData() const { kStoreInterior.Delete(isDebug); }

void SaveData::SaveIntoJsonLicense(const LicenseData& record) const {
  // The record's own number picks the file, so saving two records with the same number keeps only
  // the later one.
  LicenseFile(record.myLicenseNum).Save(record, isDebug);
}
std::optional<LicenseData> SaveData::GetLicenseDataFromJsonAt(int licenseNum) const {
  // The file is chosen by `licenseNum` alone, which must be the `myLicenseNum` under which the
  // record was saved.
  auto record = LicenseFile(licenseNum).Load<LicenseData>(isDebug);
  if (record && isDebug) SendDebug(fmt::format("License Num: {}", record->myLicenseNum));
  return record;
}
void SaveData::DeleteLicenseAt(int licenseNum) const { LicenseFile(licenseNum).Delete(isDebug); }

}  // namespace quillory
