#pragma once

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

}  // namespace quillory
