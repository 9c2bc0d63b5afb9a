/*
 * Keeps one keyed list of decor records in step with the pieces in the cell and moves it to and
 * from the save file. At start the list is loaded, cleared of unknown kinds and turned into
 * pieces; a purchase creates its piece through the same step, records it and saves at once. Later
 * changes of pose touch the list alone and reach the file with the next save.
 */
#include "prison/decor/DecorManager.h"

#include "core/save/SaveData.h"
#include "engine/storage/Preferences.h"
#include "prison/decor/Decor.h"
#include "prison/decor/PurchaseAbleDecor.h"
#include "prison/decor/PurchaseManager.h"

namespace quillory {

void DecorManager::OnStart() { LoadDecorData(); }

void DecorManager::OnPause(bool paused) {
  if (paused) SaveDecorData();
}

void DecorManager::LoadDecorData() {
  const auto saveData = SaveData::Instance();
  decorDataListForSaving = saveData ? saveData->LoadFromJsonDecor() : KeyedList<DecorData>{};
  // A record of a kind that no longer exists is dropped, so that the next save leaves it out.
  std::erase_if(decorDataListForSaving, [this](const auto& pair) {
    const int index = pair.second.decorPrefabIndexInDecorManager;
    return index < 0 || index >= std::ssize(allDecorPrefabs) || !allDecorPrefabs[index];
  });
  InstDecorFromSaveFile();
}

void DecorManager::InstDecorFromSaveFile() {
  for (const auto& [key, record] : decorDataListForSaving) {
    decorData.push_back(record);
    Decor& piece = Create(record.decorPrefabIndexInDecorManager, record.decorPosition, record.decorRotation);
    piece.decorData = record;
    // The list's key wins over the one inside the record, since a sale later looks the record up
    // by `myKey`.
    piece.decorData.myKey = key;
    piece.decorDataKVP = {key, piece.decorData};
  }
}

Decor& DecorManager::Create(int templateIndex, Vec3 position, Quat rotation) {
  // `at` throws on an index outside the templates. Loaded records have been filtered for that
  // beforehand; a purchase must pass a valid one.
  SceneObject& copy = allDecorPrefabs.at(templateIndex).Instantiate(position, rotation);
  Decor& piece = copy.Get<Decor>();
  instDecorGO = copy;
  instDecor = piece;
  sessionDecorList.emplace_back(piece);
  return piece;
}

Decor& DecorManager::InstantiateDecor(int templateIndex, PurchaseAbleDecor& display) {
  Decor& piece = Create(templateIndex, display.transform.Position(), display.transform.Rotation());
  piece.decorData.myKey = piece.myUniqueKey;
  piece.decorData.decorPosition = piece.transform.Position();
  piece.decorData.decorRotation = piece.transform.Rotation();
  decorData.push_back(piece.decorData);
  display.decorInteractable = piece.decorInteractable;
  // The list must hold the new record before the save, which writes the list and not the piece.
  AssignDecorDataKVPValue(piece);
  SaveDecorDataInstantly();
  return piece;
}

void DecorManager::AssignDecorDataKVPValue(Decor& piece) {
  DecorData& record = piece.decorData;
  record.myKey = piece.myUniqueKey;
  record.decorPrefabIndexInDecorManager = piece.myIndexInDecorManager;
  record.decorPosition = piece.transform.Position();
  record.decorRotation = piece.transform.Rotation();
  piece.decorDataKVP = {record.myKey, record};
  PopulateRackDataListForSaving(record.myKey, record);
}

void DecorManager::PopulateRackDataListForSaving(int key, const DecorData& record) {
  // Erasing first keeps one record per key: with keys 3 and 7 stored, a new pose for 3 leaves the
  // order 7, 3. Two pieces with the same key would share one record.
  EraseRecord(decorDataListForSaving, key);
  decorDataListForSaving.emplace_back(key, record);
}

void DecorManager::DeleteDecorFromSaveData(const Decor& piece) {
  EraseRecord(decorDataListForSaving, piece.decorData.myKey);
}

void DecorManager::SaveDecorData() const {
  // Without a save instance nothing is written and the list stays as it is.
  if (const auto saveData = SaveData::Instance()) saveData->SaveIntoJsonDecor(decorDataListForSaving);
}

void DecorManager::SaveDecorDataInstantly() const {
  if (const auto saveData = SaveData::Instance()) saveData->SaveIntoJsonDecorInstantly(decorDataListForSaving);
}

void DecorManager::DeleteDecorData() const {
  if (const auto saveData = SaveData::Instance()) saveData->DeleteDecorData();
}

void DecorManager::ResetPurchaseData() const {
  if (!purchaseManager) return;
  for (const Ref<PurchaseAbleDecor>& display : purchaseManager->reSaleableDecors) {
    if (display) Preferences::Current().SetInt(display->isSoldPrefStr, 0);
  }
}

}  // namespace quillory
