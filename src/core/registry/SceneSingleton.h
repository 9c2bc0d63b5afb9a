#pragma once

#include "engine/scene/Scene.h"

namespace quillory {

/// The base of a component that the scene has one of.
template <class T>
class SceneSingleton : public Component {
 public:
  /// Found on first use, also before it has woken; empty when the scene has none.
  static Ref<T> Instance() {
    if (!remembered) remembered = Scene::Current().FindFirst<T>();
    return remembered;
  }

 private:
  static inline AppWide<Ref<T>> remembered;
};

/// The base of a component that the app has one of: the first to wake outlives scene changes, and a later one destroys
/// its own object.
template <class T>
class PersistentSceneSingleton : public Component {
 public:
  static inline AppWide<Ref<T>> Instance;

 private:
  void OnWake() final {
    if (Instance) return object.Destroy();
    Instance = static_cast<T&>(*this);
    object.KeepAcrossScenes();
    OnBecameInstance();
  }

  virtual void OnBecameInstance() {}
};

}  // namespace quillory
