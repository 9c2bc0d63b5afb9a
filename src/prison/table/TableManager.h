#pragma once

#include <vector>

#include "core/save/KeyedList.h"
#include "core/save/PrisonRecords.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace quillory {

struct ItemScriptables;
class TableItemObject;

/// The sale table in the cell: what lies on it, its file, and the sale that sends it all to the guard.
class TableManager : public Component {
 public:
  Link<Transform> itemLerpPos;  ///< Where a placed item sets out from.
  std::vector<Ref<Transform>> itemPoses;
  Link<Transform> itemSellPoint;  ///< Where sold items fly to.
  Link<Transform> tableParent;
  Ease SpawnEase = Ease::OutQuad;
  float itemJumpPower = 0.2f;  ///< Metres.
  float itemJumpDuration = 5;  ///< Seconds.
  float itemRotTime = 0.2f;    ///< Seconds.

  std::vector<Ref<TableItemObject>> allTableObjs;  ///< In the order they were placed.
  KeyedList<TableSaveData> tableDataList;          ///< What the file holds.
  std::vector<TableSaveData> tableSaveData;        ///< The records of what lies on the table.
  int tissueAmount = 0;                            ///< Counted so far by the sale under way.

  /// Lays a copy of the entry's table object on the next pose, and writes the table's file at once: the item has left
  /// the backpack's file already, and a game killed now must not lose it.
  void DoItemLerp(const ItemScriptables& entry);
  void SaveTableItemsData() const;
  /// Sends every item to the guard, counts their value and then opens the negotiation. While a count runs it changes
  /// nothing: that count takes whatever lies on the table, so nothing is counted twice or lost.
  void SellAllItems();
  /// An arrest during the counting: what was counted is paid at once, and nothing is left for the guard to pay; the
  /// items not yet counted are lost. Nothing unless the count runs.
  void Cancel_SellAllItems();
  /// Forgets the records and writes the empty file; the objects stay.
  void ClearTable();
  /// Destroys the objects too.
  void ResetTableItems();
  void DeleteTableItemsDataFromList(int key);
  void DeleteTableItemsDataFromList(const TableItemObject& item);
  bool IsSelling() const { return sale.IsRunning(); }

 private:
  void OnStart() override;

  void LoadTable();
  Routine SellRoutine();
  void SendToGuard(TableItemObject& item);
  void OpenNegotiation() const;

  RoutineSlot sale;
};

}  // namespace quillory
