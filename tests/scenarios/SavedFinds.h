#pragma once

#include <vector>

#include "core/prefs/PrefsManager.h"
#include "core/save/KeyedList.h"
#include "core/save/PrisonRecords.h"
#include "core/save/SaveData.h"

namespace quillory {

/// The catalogue indices of saved finds, in their order.
std::vector<int> IndicesOf(const auto& list) {
  std::vector<int> indices;
  for (const auto& entry : list) indices.push_back(entry.second.itemIndexToSpawn);
  return indices;
}

/// Saves these finds as lying on the sale table, with the key count that goes with them. The game must be running.
inline void SaveOnTheTable(const std::vector<int>& indices) {
  KeyedList<TableSaveData> table;
  for (const int index : indices) {
    TableSaveData record;
    record.itemIndexToSpawn = index;
    record.myKey = static_cast<int>(table.size());
    table.emplace_back(record.myKey, record);
  }
  SaveData::Instance()->SaveIntoJsonTableItem(table);
  PrefsManager::tableKey = static_cast<int>(table.size());
}

}  // namespace quillory
