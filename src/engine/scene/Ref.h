#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

#include "engine/scene/Object.h"

namespace quillory {

namespace detail {

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

class RefBase {
 public:
  explicit operator bool() const { return alive && *alive; }

 protected:
  std::shared_ptr<const bool> alive;
};

/// Tells the component under construction of one of its links.
void NoteLink(const RefBase& link, const std::type_info& type);

}  // namespace detail

/// A weak reference: it reads as empty once its target is destroyed, and using an empty one throws.
/// T may be forward-declared where the Ref is only held.
template <class T>
class Ref : public detail::RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& object) : Ref(&object) {}
  Ref(T* object) : target(object) {
    if (object) alive = static_cast<const Object*>(object)->alive;
  }
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
      : Ref(other.Get()) {}

  /// Null when empty.
  T* Get() const { return *this ? target : nullptr; }
  T* operator->() const {
    if (!*this) detail::ThrowEmptyRef(typeid(T*));
    return target;
  }
  T& operator*() const { return *operator->(); }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return !*this; }

 private:
  T* target = nullptr;
};

/// A component's reference that the scene must set: one left empty is reported when the scene or template is built.
template <class T>
class Link : public Ref<T> {
 public:
  Link() { detail::NoteLink(*this, typeid(T*)); }
  Link(const Link&) = default;
  Link(const Ref<T>& target) : Ref<T>(target) {}
  Link(T& target) : Ref<T>(target) {}

  Link& operator=(const Link&) = default;
  template <class Target>
  requires std::constructible_from<Ref<T>, Target> Link& operator=(Target&& target) {
    Ref<T>::operator=(Ref<T>(std::forward<Target>(target)));
    return *this;
  }
};

}  // namespace quillory
