#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace quillory {

class Component;

/// What stays as it is when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

/// A named node of the scene, with a transform, children and components.
class SceneObject final : public Object {
 public:
  std::string name;
  std::string tag;
  Transform transform{*this};

  ~SceneObject() override;

  /// The child begins on this object's layer.
  SceneObject& AddChild(std::string childName, Vec3 localPosition = kZero, Quat localRotation = {});
  /// While a scene or template is being built the component wakes afterwards; on a live object, at once.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    Construction construction(*this);
    T* component = new T(std::forward<Args>(args)...);
    construction.Finish(std::unique_ptr<Component>(component), component, sizeof(T));
    return *component;
  }

  /// The first component that is a T, or null.
  template <class T>
  T* Find() const {
    for (Component* component : components) {
      if (T* found = dynamic_cast<T*>(component)) return found;
    }
    return nullptr;
  }
  /// The same for one that must be there: throws without it.
  template <class T>
  T& Get() const {
    T* found = Find<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
  }
  /// Here or in the nearest ancestor that has one.
  template <class T>
  T* FindInParents() const {
    T* found = Find<T>();
    return found || !parent ? found : parent->FindInParents<T>();
  }
  /// Here and below, hidden objects too, in scene order.
  template <class T>
  std::vector<T*> FindAllInChildren() const {
    std::vector<T*> all;
    for (Component* component : ComponentsBelow()) {
      if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    return all;
  }
  template <class T>
  T* FindInChildren() const {
    const std::vector<T*> all = FindAllInChildren<T>();
    return all.empty() ? nullptr : all.front();
  }
  /// The first descendant of that name in scene order, or null.
  SceneObject* FindChild(std::string_view childName) const;
  const std::vector<Component*>& Components() const { return components; }

  /// Null only for the scene's roots.
  SceneObject* Parent() const { return parent; }
  /// Changes with every AddChild and SetParent: copy it to walk it while doing either.
  const std::vector<SceneObject*>& Children() const { return children; }
  /// Becomes the last child of `newParent`; null means the top of the scene.
  void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPose);
  void SetSiblingIndex(int index);
  bool IsWithin(const SceneObject& ancestor) const;

  void SetActive(bool active);
  /// Its own switch, whatever its ancestors'.
  bool IsActiveSelf() const { return isActiveSelf; }
  /// It and all its ancestors are switched on.
  bool IsActive() const { return isActive; }

  Layer GetLayer() const { return layer; }
  void SetLayer(Layer newLayer);
  void SetLayerWithChildren(Layer newLayer);

  /// Destroys it and its children at the end of the frame.
  void Destroy();
  /// Moves it to the top, where scene changes leave it alone.
  void KeepAcrossScenes();

  /// "Block/Cell/Door".
  std::string Path() const;
  std::string Describe() const override { return Path(); }

 private:
  friend class Component;
  friend class Scene;

  /// Tells a component's constructor which object it belongs to, and gathers its links.
  class Construction {
   public:
    explicit Construction(SceneObject& object);
    ~Construction();
    void Finish(std::unique_ptr<Component> component, const void* start, size_t size);
  };

  SceneObject(std::string objectName, SceneObject* parentObject);
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  std::vector<Component*> ComponentsBelow() const;
  void CollectComponents(std::vector<Component*>& all) const;
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& changed);
  void Detach();
  void ExpireTree();

  SceneObject* parent;
  std::vector<SceneObject*> children;  ///< Owned.
  std::vector<Component*> components;  ///< Owned.
  Layer layer;
  bool isActiveSelf = true;
  bool isActive = false;
  bool isHeld = false;  ///< Being built or destroyed, and so not active.
};

}  // namespace quillory
