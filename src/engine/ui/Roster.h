#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Component.h"

namespace quillory {

/// The components of one kind that exist, hidden or not.
template <class T>
class Roster {
 public:
  static void Join(T& member) {
    std::erase(Members(), nullptr);
    Members().emplace_back(member);
  }

  /// There are some, and none is running, or none that runs also `counts`.
  static bool AreAllOff(bool (*counts)(const T&) = nullptr) {
    const auto exists = [](const Ref<T>& member) { return member != nullptr; };
    const auto runs = [counts](const Ref<T>& member) {
      return member && member->IsRunning() && (!counts || counts(*member));
    };
    return std::ranges::any_of(Members(), exists) && std::ranges::none_of(Members(), runs);
  }

 private:
  static std::vector<Ref<T>>& Members() { return Service<Roster>().members; }

  std::vector<Ref<T>> members;
};

}  // namespace quillory
