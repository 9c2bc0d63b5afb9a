#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace quillory {

/// A component that the renderer finds without searching the scene. T is the class that derives from it.
template <class T>
class Listed : public Component {
 public:
  /// Those that are running, in the order they were enabled.
  static const std::vector<T*>& Running() { return Service<List>().members; }

 protected:
  /// An override must call these.
  void OnEnable() override { Service<List>().members.push_back(static_cast<T*>(this)); }
  void OnDisable() override { std::erase(Service<List>().members, static_cast<T*>(this)); }

 private:
  struct List {
    std::vector<T*> members;
  };
};

}  // namespace quillory
