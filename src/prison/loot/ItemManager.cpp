/*
 * Decides when digging turns something up and what it is, and keeps a lying item twice: as a live
 * object in theObjs and as a record in itemDataList, joined by myKey. A dig finds the nearest
 * layer and counts towards the next drop; a drop is drawn, placed, recorded and sunk into the
 * wall. Loading rebuilds the objects from the records and saving refreshes the records from the
 * objects, so a removal must reach both lists. The crosshair text and the depth gauge are served
 * here too.
 */
#include "prison/loot/ItemManager.h"

#include "core/panels/UICanvases.h"
#include "core/player/PlayerController.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/save/SaveData.h"
#include "core/state/GameConstants.h"
#include "engine/app/Log.h"
#include "engine/math/Random.h"
#include "engine/text/Label.h"
#include "prison/boss/BossManager.h"
#include "prison/loot/ItemObject.h"
#include "prison/loot/LootTexts.h"

namespace quillory {
namespace {

constexpr float kFarthestLayer = 1000;
constexpr float kShowSeconds = 0.25f;
constexpr size_t kFirstRareLayer = 15;
constexpr size_t kCommonEntries = 4;

const ItemScriptablesPtr& AnyOf(const std::vector<ItemScriptablesPtr>& entries) {
  return entries.at(Random().Range(0, static_cast<int>(entries.size())));
}

Quat AnyRotation() {
  Vec3 angles;
  for (int axis = 0; axis < 3; ++axis) angles[axis] = static_cast<float>(Random().Range(-180, 180));
  return Euler(angles);
}

}  // namespace

void ItemManager::OnStart() {
  EventManager::OnCheckItemSpawn.Subscribe(*this, &ItemManager::SpawnObjects);
  EventManager::OnSavePersistData.Subscribe(*this, &ItemManager::SaveItemsData);
  EventManager::OnItemInteraction.Subscribe(*this, &ItemManager::ManageCrosshairTxts);
  LoadItemsData();
}

ItemScriptablesPtr ItemManager::EntryOfSavedItem(int index) const {
  if (index >= 0 && index < std::ssize(itemScriptables)) return itemScriptables[index];
  Log::Warning("A saved item is skipped: the catalogue has no entry {}", index);
  return nullptr;
}

void ItemManager::SpawnObjects(Vec3 hitPoint) {
  AssignLayer(hitPoint);
  // With maxDig at 3, calls one to three only count, and the fourth drops something and starts
  // again from 0.
  if (++currentDig <= GameConstants::mainDigTool.maxDig) return;
  currentDig = 0;

  const ItemScriptablesPtr entry = NextDrop();  // Before the rotation: both draw from the one random stream.
  ItemObject& item = Place(entry, hitPoint, AnyRotation());
  AssignItemDataKVPValue(item);
  // This is the direction from the camera to the hit point, so the item looks for the wall further
  // along the player's line of sight.
  item.SinkIntoHole(hitPoint - Registry().PlayerController->playerCamRoot->Position());
}

ItemScriptablesPtr ItemManager::NextDrop() const {
  // Counts drops, not swings, and only while a request is accepted. From 0 with currentMaxItemDig
  // at 5, four drops come from the layer and the fifth is the wanted item.
  if (GameConstants::IsBossRequestAccepted()) GameConstants::currentBossItemDig = GameConstants::currentBossItemDig + 1;
  const ItemScriptablesPtr& wanted = BossManager::currentItem;
  if (GameConstants::currentBossItemDig < GameConstants::currentMaxItemDig || !wanted) {
    return AnyOf(layerData.at(nearestLayer).itemsToSpawn);
  }
  GameConstants::currentBossItemDig = 0;
  return wanted;
}

void ItemManager::AssignLayer(Vec3 hitPoint) {
  float nearest = kFarthestLayer;
  for (size_t i = 0; i < layerData.size(); ++i) {
    const float distance = Distance(hitPoint, layerData[i].LayerParent->Position());
    if (distance >= nearest) continue;
    nearest = distance;
    nearestLayer = i;
  }
}

ItemObject& ItemManager::Place(const ItemScriptablesPtr& entry, Vec3 position, Quat rotation) {
  auto& item = entry->itemObjectPrefab.Instantiate(position, rotation, itemsParent.Get()).Get<ItemObject>();
  item.itemScriptables = entry;
  theObjs.push_back(item);
  return item;
}

void ItemManager::AssignItemDataKVPValue(ItemObject& item) {
  PrefsManager::ItemAmount += 1;
  item.myKey = PrefsManager::ItemAmount;
  PopulateItemDataListForSaving(item);
}

void ItemManager::PopulateItemDataListForSaving(const ItemObject& item) { PutRecord(itemDataList, item.Record()); }

void ItemManager::SaveItemsData() {
  // An item may have been lodged or have fallen since it was recorded, so its pose is taken
  // afresh.
  for (const Ref<ItemObject>& item : theObjs) PopulateItemDataListForSaving(*item);
  if (const auto saveData = SaveData::Instance()) saveData->SaveIntoJsonItems(itemDataList);
}

void ItemManager::LoadItemsData() {
  if (const auto saveData = SaveData::Instance()) itemDataList = saveData->LoadFromJsonItem();
  // A key is taken by adding one to the count first.
  PrefsManager::ItemAmount = KeyAbove(itemDataList, PrefsManager::ItemAmount + 1) - 1;
  for (const auto& [key, record] : itemDataList) InstItemFromSaveFile(record);
}

void ItemManager::InstItemFromSaveFile(const ItemSaveData& record) {
  // The stored key is kept, since a new one would part the object from its record. Adding a record
  // here would also change itemDataList while LoadItemsData walks it.
  if (const ItemScriptablesPtr entry = EntryOfSavedItem(record.itemIndexToSpawn)) {
    Place(entry, record.itemPosition, record.itemRotation).myKey = record.myKey;
  }
}

void ItemManager::DeleteItemFromSaveData(const ItemObject& item) {
  // Without this the next save would write the record back from the object, which still exists
  // while it flies.
  std::erase_if(theObjs, [&](const Ref<ItemObject>& lying) { return lying == &item; });
  EraseRecord(itemDataList, item.myKey);
  SaveItemsData();
}

void ItemManager::ResetItems() {
  PrefsManager::ItemAmount = 0;
  for (const Ref<ItemObject>& item : std::exchange(theObjs, {})) item->object.Destroy();
  itemDataList.clear();
  if (const auto saveData = SaveData::Instance()) saveData->DeleteItemData();
}

Routine ItemManager::Fly(Ref<SceneObject> item) {
  const Vec3 startPos = item->transform.Position();
  const Quat startRot = item->transform.Rotation();
  for (float elapsed = 0; elapsed < itemLerpSpeed; elapsed += Time::Delta()) {
    // The target's pose is read again in each frame, as the player may be moving. With 0.5 seconds
    // and frames of 0.125, t runs 0, 0.25, 0.5, 0.75, and the pose set after the loop completes
    // the way.
    const float t = elapsed / itemLerpSpeed;
    item->transform.SetPose(Lerp(startPos, itemLerpPos->Position(), t), Lerp(startRot, itemLerpPos->Rotation(), t));
    co_await NextFrame();
  }
  // It stays with a player who moves on.
  item->SetParent(&itemLerpPos->object);
  item->transform.SetPose(*itemLerpPos);
  co_await Seconds(kShowSeconds);
  item->Destroy();
}

void ItemManager::ManageCrosshairTxts(bool active, const std::string& text) {
  Registry().UICanvases->mainObj->SetActive(active);
  Registry().UICanvases->indetifierTMP->SetText(text);
}

void ItemManager::CalculateHeight() const {
  const float currentHeight = std::abs(heightReference->Position().y - playerTransform->Position().y);
  Registry().UICanvases->heightLevelTMP->SetText(DepthText(currentHeight));
  const int wholeMetres = static_cast<int>(currentHeight);
  // Only a change of whole metres is stored, though this runs each frame: from 3.46 to 3.9 the
  // value stays 3.
  if (PrefsManager::targetHeight != wholeMetres) PrefsManager::targetHeight = wholeMetres;
  EventManager::CheckProgression(Objectives::Height, wholeMetres);
}

void ItemManager::AddRandomItemAfterIndex() {
  for (size_t i = kFirstRareLayer; i < layerData.size(); ++i) {
    std::vector<ItemScriptablesPtr>& entries = layerData[i].itemsToSpawn;
    // The minimum keeps a shorter list from being padded with null entries. A second run cuts a
    // list of five back to four, so the rare entry is replaced, not added to.
    entries.resize(std::min(entries.size(), kCommonEntries));
    entries.push_back(AnyOf(rareItems));
  }
}

}  // namespace quillory
