#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace quillory {

namespace detail {
void ResetWithEveryApp(std::function<void()> reset);
void EndWithThisApp(std::function<void()> end);
/// Ends the services, last made first, and resets every AppWide value.
void EndAppWideState();
}  // namespace detail

/// A class-wide value that goes back to its first value when the app stops. Only for static storage:
/// `static inline AppWide<bool> isTutorial{false};`
template <class T>
class AppWide {
 public:
  explicit AppWide(T first = {}) : value(first) {
    detail::ResetWithEveryApp([this, first] { value = first; });
  }
  AppWide(const AppWide&) = delete;

  AppWide& operator=(const AppWide& other) { return *this = other.value; }
  AppWide& operator=(T newValue) {
    value = newValue;
    return *this;
  }
  operator T&() { return value; }
  T Get() const { return value; }

 private:
  T value;
};

/// The same for a class, whose members it has: `static inline AppWide<Ref<DayManager>> Instance;`
template <class T>
requires std::is_class_v<T>
class AppWide<T> : public T {
 public:
  AppWide() : T() {
    detail::ResetWithEveryApp([this] { T::operator=(T()); });
  }
  AppWide(const AppWide&) = delete;

  using T::operator=;
};

/// The running app's one T. It is made at first use and ends after the scene, last made first; a service that needs
/// another in its destructor asks for it in its constructor.
template <class T>
T& Service() {
  static T* instance = nullptr;
  if (!instance) {
    instance = new T();
    detail::EndWithThisApp([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

}  // namespace quillory
