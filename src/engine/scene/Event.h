#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"

namespace quillory {

/// Calls its handlers in the order they subscribed. A subscription ends with its owner. One made while the event is
/// being raised waits for the next raise; one ended meanwhile is not called.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Subscribe(const Object& owner, Handler handler) {
    std::erase_if(subscriptions, [](const auto& each) { return !each->owner; });
    subscriptions.push_back(std::make_shared<Subscription>(Subscription{owner, std::move(handler)}));
  }

  template <class Owner, class Base, class... Params>
  void Subscribe(Owner& owner, void (Base::*method)(Params...)) {
    Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }

  /// Ends every subscription of `owner`.
  void Unsubscribe(const Object& owner) {
    for (const auto& each : subscriptions) {
      if (each->owner == &owner) each->owner = nullptr;
    }
  }

  void Clear() {
    for (const auto& each : subscriptions) each->owner = nullptr;
    subscriptions.clear();
  }

  bool HasSubscribers() const {
    for (const auto& each : subscriptions) {
      if (each->owner) return true;
    }
    return false;
  }

  void Raise(Args... args) const {
    for (const auto& each : std::vector(subscriptions)) {
      if (const Object* owner = each->owner.Get()) Guarded(*owner, [&] { each->handler(args...); });
    }
  }

 private:
  struct Subscription {
    Ref<const Object> owner;
    Handler handler;
  };

  std::vector<std::shared_ptr<Subscription>> subscriptions;
};

}  // namespace quillory
