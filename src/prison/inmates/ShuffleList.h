#pragma once

#include <utility>
#include <vector>

#include "engine/math/Random.h"

namespace quillory {

/// A Fisher-Yates pass from the front: every entry in turn swaps with one drawn from itself to the end.
template <class T>
void ShuffleList(std::vector<T>& list, RandomStream& random = Random()) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i)
    std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(random.Range(i, count))]);
}

}  // namespace quillory
