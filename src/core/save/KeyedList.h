#pragma once

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace quillory {

/// Saved records, each under its owner's running key. It is the owner who sees to it that no key repeats.
template <class Record>
using KeyedList = std::vector<std::pair<int, Record>>;

template <class Record>
void EraseRecord(KeyedList<Record>& list, int key) {
  std::erase_if(list, [key](const auto& pair) { return pair.first == key; });
}

/// Appends `record` under its `myKey`, in place of any that had that key.
template <class Record>
void PutRecord(KeyedList<Record>& list, const Record& record) {
  EraseRecord(list, record.myKey);
  list.emplace_back(record.myKey, record);
}

/// The first key above every one that `list` holds, whether as its pair's or as its record's, and at least `running`:
/// the running key of a damaged, stale or lost store would otherwise hand out a key that a saved record holds.
template <class Record>
int KeyAbove(const KeyedList<Record>& list, int running) {
  int highest = running - 1;
  for (const auto& [key, record] : list) highest = std::max({highest, key, record.myKey});
  return std::min(highest, std::numeric_limits<int>::max() - 1) + 1;
}

}  // namespace quillory
