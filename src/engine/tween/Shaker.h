#pragma once

#include <memory>
#include <vector>

#include "engine/app/AppWide.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace quillory::detail {

template <class T>
struct TransformProperty {
  T (Transform::*get)() const;
  void (Transform::*set)(T);
};

/// One shake's hold on a property. It inherits the rest value of a shake that has the property displaced, and puts the
/// property back when it ends, unless something else has written it since.
template <class T>
class Shaker {
 public:
  static std::shared_ptr<Shaker> Begin(Transform& target, TransformProperty<T> property) {
    auto& shakers = Service<All>().shakers;
    std::erase_if(shakers, [](const auto& each) { return each.expired(); });
    auto made = std::make_shared<Shaker>(target, property);
    for (const auto& each : shakers) {
      const auto other = each.lock();
      if (other->target == &target && other->property.get == property.get && other->IsShowing()) {
        made->rest = other->rest;
      }
    }
    shakers.push_back(made);
    return made;
  }

  Shaker(Transform& shaken, TransformProperty<T> shakenProperty)
      : target(shaken), property(shakenProperty), rest(Read()), shown(rest) {}
  Shaker(const Shaker&) = delete;
  ~Shaker() {
    if (target && IsShowing()) Show(rest);
  }

  T Rest() const { return rest; }
  void Show(T value) {
    (*target.*property.set)(value);
    shown = Read();
  }

 private:
  struct All {
    std::vector<std::weak_ptr<Shaker>> shakers;
  };

  T Read() const { return (*target.*property.get)(); }
  bool IsShowing() const { return Read() == shown; }

  Ref<Transform> target;
  TransformProperty<T> property;
  T rest;
  T shown;
};

}  // namespace quillory::detail
