/*
 * Carries a preference's reads and writes to the store, with the typed call chosen at compile time
 * from T.
 */
#include "core/prefs/Pref.h"

#include <cmath>

#include "engine/storage/Preferences.h"

namespace quillory {

template <class T>
T Pref<T>::Get() const {
  const Preferences& store = Preferences::Current();
  if constexpr (std::is_same_v<T, int>) {
    return store.GetInt(key, absent);
  } else if constexpr (std::is_same_v<T, float>) {
    const float value = store.GetFloat(key, absent);
    // A stored NaN or infinity reads as the absent value, so it cannot spread through a later +=.
    return std::isfinite(value) ? value : absent;
  } else {
    return store.GetString(key, absent);
  }
}

template <class T>
bool Pref<T>::Exists() const {
  return Preferences::Current().HasKey(key);
}

template <class T>
void Pref<T>::Store(const T& value) const {
  Preferences& store = Preferences::Current();
  if constexpr (std::is_same_v<T, int>) {
    store.SetInt(key, value);
  } else if constexpr (std::is_same_v<T, float>) {
    store.SetFloat(key, value);
  } else {
    store.SetString(key, value);
  }
  if (flush == Flush::AtOnce) store.Flush();
}

// The member templates are defined here and not in the header, so a T without its line here would
// fail to link.
template class Pref<int>;
template class Pref<float>;
template class Pref<std::string>;

}  // namespace quillory
