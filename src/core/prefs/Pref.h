#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

namespace quillory {

/// Later is at the next flush of any key, and at the end of the frame at the latest.
enum class Flush { AtOnce, Later };

/// The entry of `table` that a stored number picks. A damaged or outdated number is clamped into the table.
template <class Table>
auto& EntryAt(Table& table, int index) {
  return table.at(std::max(std::min(index, static_cast<int>(std::size(table)) - 1), 0));
}

/// One key of the preference store, read and written like a variable. T is int, float or std::string.
template <class T>
class Pref {
 public:
  using Writer = void (*)(T);

  const std::string_view key;

  /// With a `customWriter`, every assignment goes to it, and it calls Store.
  constexpr Pref(std::string_view name, T whenAbsent, Flush when, Writer customWriter = nullptr)
      : key(name), absent(std::move(whenAbsent)), flush(when), writer(customWriter) {}
  Pref(const Pref&) = delete;

  T Get() const;
  operator T() const { return Get(); }
  bool Exists() const;

  void Set(const T& value) const { writer ? writer(value) : Store(value); }
  void operator=(const T& value) const { Set(value); }
  void operator+=(const T& amount) const { Set(Get() + amount); }
  // A template, so that making every member of a Pref<std::string> leaves this one out on every compiler.
  template <class U = T>
  requires std::is_arithmetic_v<U>
  void operator-=(const std::type_identity_t<U>& amount) const { Set(Get() - amount); }
  void Store(const T& value) const;

 private:
  T absent;
  Flush flush;
  Writer writer;
};

}  // namespace quillory
