#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace quillory {

struct SceneDefinition {
  std::string name;
  std::function<void(SceneObject& root)> build;
};

/// A change of scene that is under way.
class SceneLoad final : public Object {
 public:
  /// While false, progress stops at 0.9 and the old scene plays on.
  bool allowActivation = true;

  float Progress() const { return progress; }

 private:
  friend class Scene;

  size_t index = 0;
  float progress = 0;
};

/// Every object that exists, and the driver of their components' lifecycle.
class Scene {
 public:
  static Scene& Current() { return Service<Scene>(); }

  Scene();

  /// The parent of the current scene's top objects.
  SceneObject& Root() { return *root; }
  const std::string& Name() const { return root->name; }
  /// The scene's root and that of the objects kept across scenes, the latter first.
  std::vector<SceneObject*> Roots() const { return {keptRoot.get(), root.get()}; }

  /// Replaces the scene at the end of a later frame. The answer reads as empty once that has happened.
  Ref<SceneLoad> LoadAsync(size_t index);

  /// The components of active objects that are a T, in scene order.
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> all;
    for (Component* component : ActiveComponents()) {
      if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    return all;
  }
  template <class T>
  T* FindFirst() const {
    const std::vector<T*> all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
  }

  /// Lets `build` fill the new object `top`; only then are its links checked and its components woken.
  static void Build(SceneObject& top, const std::function<void(SceneObject&)>& build);

 private:
  friend class App;
  friend class Component;
  friend class SceneObject;

  using Callers = std::vector<Ref<Component>>;

  void Open(std::vector<SceneDefinition> scenes, size_t first);
  void Close();
  void StartNewComponents();
  void RunSteps() { Run(steppers, &Component::OnStep); }
  void RunFrames() { Run(framers, &Component::OnFrame); }
  void RunLateFrames() { Run(lateFramers, &Component::OnLateFrame); }
  void TellPause(bool paused) { Tell(&Component::OnPause, paused); }
  void TellFocus(bool focused) { Tell(&Component::OnFocus, focused); }
  void EndFrame();

  void Run(Callers& callers, void (Component::*callback)());
  void Tell(void (Component::*callback)(bool), bool state);
  std::vector<Component*> ActiveComponents() const;
  void DestroyDoomed();
  void DestroyTogether(const std::vector<Ref<SceneObject>>& tops);
  void Empty(const std::vector<SceneObject*>& parents);
  void Switch(size_t index);

  std::unique_ptr<SceneObject> keptRoot;
  std::unique_ptr<SceneObject> root;
  std::vector<SceneDefinition> definitions;
  std::unique_ptr<SceneLoad> load;
  Callers unstarted;
  Callers steppers;
  Callers framers;
  Callers lateFramers;
  std::vector<Ref<SceneObject>> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;
};

}  // namespace quillory
