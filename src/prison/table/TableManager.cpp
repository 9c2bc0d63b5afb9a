/*
 * Keeps the items laid out for sale in step with a stored list of records, and turns them into a
 * sum to haggle over. Loading and placing fill the same three lists: the live objects, the keyed
 * records that go to the file, and a plain list of those records. A sale takes the objects off one
 * by one in a routine and then opens the negotiation; a cancel stops that routine and pays what it
 * has counted. The `sale` slot arbitrates: a start is ignored while it runs, a cancel while it
 * does not.
 */
#include "prison/table/TableManager.h"

#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/save/SaveData.h"
#include "core/sound/SoundManager.h"
#include "core/state/GameConstants.h"
#include "engine/math/Random.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"
#include "prison/guard/GuardInteractable.h"
#include "prison/guard/GuardManager.h"
#include "prison/loot/ItemManager.h"
#include "prison/table/NegotiateCanvas.h"
#include "prison/table/TableItemObject.h"
#include "services/reporting/Reports.h"

namespace quillory {
namespace {

constexpr float kBetweenItems = 0.1f;    ///< Seconds between two items that set off for the guard.
constexpr float kBeforeNegotiation = 1;  ///< Seconds from the last item's setting off to the haggling.

}  // namespace

void TableManager::OnStart() {
  EventManager::OnSavePersistData.Subscribe(*this, [this] { SaveTableItemsData(); });
  LoadTable();
}

void TableManager::LoadTable() {
  const auto saveData = SaveData::Instance();
  if (!saveData) return;
  tableDataList = saveData->LoadFromJsonTableItem();
  // Records without a catalogue entry go before anything is spawned, so the loop below can use
  // each entry without a check.
  std::erase_if(tableDataList, [](const auto& pair) {
    return !Registry().ItemManager->EntryOfSavedItem(pair.second.itemIndexToSpawn);
  });
  // DoItemLerp stamps its next record from this counter, so it is settled against the loaded keys
  // before anything new can be placed.
  PrefsManager::tableKey = KeyAbove(tableDataList, PrefsManager::tableKey);
  for (const auto& [key, record] : tableDataList) {
    const ItemScriptablesPtr entry = Registry().ItemManager->EntryOfSavedItem(record.itemIndexToSpawn);
    SceneObject& copy =
        entry->tableItemObjectPrefab.Instantiate(record.itemPosition, record.itemRotation, &tableParent->object);
    auto& item = copy.Get<TableItemObject>();
    item.itemScriptables = entry.get();
    item.tableSaveData = record;
    tableSaveData.push_back(record);
    allTableObjs.push_back(item);
    GameConstants::isTableEmpty = false;
  }
}

void TableManager::DoItemLerp(const ItemScriptables& entry) {
  SceneObject& copy = entry.tableItemObjectPrefab.Instantiate(itemLerpPos->Position(), itemLerpPos->Rotation());
  auto& item = copy.Get<TableItemObject>();
  item.itemScriptables = &entry;
  // Listed before its flight ends, so a sale that starts while it is in the air takes it too.
  allTableObjs.push_back(item);
  GameConstants::isTableEmpty = false;

  // The poses take turns, all but the last.
  const int posesInTurn = std::max(static_cast<int>(itemPoses.size()) - 1, 1);
  // With four poses, `posesInTurn` is 3 and placings 0, 1, 2, 3, 4 get poses 0, 1, 2, 0, 1. A
  // single pose still gives a divisor of 1; with no poses at all, at() throws.
  const Vec3 pose = itemPoses.at(PrefsManager::tablePos % posesInTurn)->Position();
  PrefsManager::tablePos += 1;
  const Quat turn = Euler(0, static_cast<float>(Random().Range(-180, 180)), 0);

  TableSaveData& record = item.tableSaveData;
  record.myKey = PrefsManager::tableKey;
  PrefsManager::tableKey += 1;
  record.itemIndexToSpawn = entry.itemCollectionData.thisIndex;
  // The place where the item will come to rest, not where it is now: a game loaded after a stop in
  // mid-jump finds it already lying there.
  record.itemPosition = pose;
  record.itemRotation = turn;
  PutRecord(tableDataList, record);
  tableSaveData.push_back(record);
  SaveTableItemsData();

  // ResetTableItems may destroy the item before it lands, so the landing step holds a reference
  // that it can test.
  const Ref<SceneObject> placed = copy;
  Tween::Rotate(item, copy.transform, turn, itemRotTime);
  Tween::Jump(item, copy.transform, pose, itemJumpPower, 1, itemJumpDuration).Eased(SpawnEase).Then([this, placed] {
    if (placed) placed->SetParent(&tableParent->object);
  });
}

void TableManager::SaveTableItemsData() const {
  if (const auto saveData = SaveData::Instance()) saveData->SaveIntoJsonTableItem(tableDataList);
}

void TableManager::SellAllItems() {
  if (!IsSelling()) sale.Restart(*this, SellRoutine());
}

// Takes items from the front, in the order of placing, and tests the list afresh on each pass, so
// one laid down during the count is counted too. Amounts of 5, 10 and 20 make 35, with 0.1 s after
// each.
Routine TableManager::SellRoutine() {
  tissueAmount = 0;
  while (!allTableObjs.empty()) {
    const Ref<TableItemObject> item = allTableObjs.front();
    allTableObjs.erase(allTableObjs.begin());
    // An object destroyed elsewhere leaves an empty reference, which adds no value and costs no
    // pause.
    if (!item) continue;
    SendToGuard(*item);
    Registry().SoundManager->PlayItemPlaceSound();
    // SendToGuard has only started the flight; the object goes when that ends, so its amount can
    // still be read.
    tissueAmount += item->itemScriptables->itemCollectionData.amount;
    PrefsManager::hourItemsSold += 1;
    co_await Seconds(kBetweenItems);
  }
  GameConstants::itemsSaleValue = tissueAmount;
  GameConstants::initialItemsSaleValue = tissueAmount;
  PrefsManager::lastItemsSellValue = tissueAmount;
  if (PrefsManager::tutorialCompleted == 1) {
    // The items leave the file, so until the guard pays, a game that ends here still owes the usual offer. The debt is
    // stored at once after them, not at the end of the frame, so that a kill can hardly fall between the two.
    PrefsManager::owedSaleValue = NegotiateCanvas::Baseline(tissueAmount);
    ClearTable();
    Preferences::Current().Flush();
  }
  // The routine still counts as running here, so a cancel within this second keeps the negotiation
  // from opening.
  co_await Seconds(kBeforeNegotiation);
  PrefsManager::tablePos = 0;
  OpenNegotiation();
}

void TableManager::SendToGuard(TableItemObject& item) {
  SceneObject& object = item.object;
  Tween::KillAll(object.transform);  // It may still be on its way to the table.
  object.SetParent(nullptr);
  const Ref<SceneObject> sold = object;
  Tween::Jump(item, object.transform, itemSellPoint->Position(), itemJumpPower, 1, itemJumpDuration)
      .Eased(SpawnEase)
      .Then([sold] {
        if (sold) sold->Destroy();
      });
}

void TableManager::OpenNegotiation() const {
  if (const Ref<GuardManager>& guard = Registry().GuardManager) guard->guardInteractable->OpenNegotiatePanel();
}

void TableManager::Cancel_SellAllItems() {
  if (!IsSelling()) return;
  // Stopped before the payout, so that the routine can neither count further nor open the
  // negotiation.
  sale.Stop();
  const int counted = std::exchange(tissueAmount, 0);
  PrefsManager::lastItemsSellValue = counted;
  GameConstants::itemsSaleValue = 0;
  GameConstants::initialItemsSaleValue = 0;
  PrefsManager::currency += counted;
  if (counted > 0) ReportEarn(counted, Money::Currency, "SellingItems");
  PrefsManager::tablePos = 0;
  // Only items not yet counted are still listed. Those already in flight left the list in
  // SellRoutine and destroy themselves on arrival.
  ResetTableItems();
}

void TableManager::ClearTable() {
  // Emptied before the save, which writes whatever this list holds.
  tableDataList.clear();
  tableSaveData.clear();
  SaveTableItemsData();
  GameConstants::isTableEmpty = true;
}

void TableManager::ResetTableItems() {
  // The member is swapped for an empty list first, so it no longer names these objects while they
  // are being destroyed.
  for (const Ref<TableItemObject>& item : std::exchange(allTableObjs, {})) {
    if (item) item->object.Destroy();
  }
  ClearTable();
}

// Changes the keyed list alone; the file follows at the next SaveTableItemsData.
void TableManager::DeleteTableItemsDataFromList(int key) { EraseRecord(tableDataList, key); }

void TableManager::DeleteTableItemsDataFromList(const TableItemObject& item) {
  DeleteTableItemsDataFromList(item.tableSaveData.myKey);
}

}  // namespace quillory
