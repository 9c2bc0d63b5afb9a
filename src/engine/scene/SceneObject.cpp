/*
 * Maintains the object tree: who owns whom, which objects count as active, and which callbacks a
 * change sets off. Each object caches its activity from its own switch, its hold flag and its
 * parent's cached value, so changes to these go through RefreshActivity, which updates the subtree
 * first and settles the affected components afterwards. Destroy only queues the object with the
 * scene, which later detaches it, expires its tree and deletes it.
 */
#include "engine/scene/SceneObject.h"

#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace quillory {

// Activity is copied from the parent, so a child added while the parent is held begins inactive
// and becomes active with it later.
SceneObject::SceneObject(std::string objectName, SceneObject* parentObject)
    : name(std::move(objectName)), parent(parentObject), isActive(!parent || parent->isActive) {
  if (parent) {
    layer = parent->layer;
    parent->children.push_back(this);
  }
}

SceneObject::~SceneObject() {
  // The list is emptied before the children are deleted, so none of them can be reached through it
  // any more.
  for (SceneObject* child : std::exchange(children, {})) delete child;
  while (!components.empty()) {
    // Components go in reverse order of the list, each taken off it before its destructor runs at
    // the end of the pass.
    const std::unique_ptr<Component> last(components.back());
    components.pop_back();
  }
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition, Quat localRotation) {
  auto* child = new SceneObject(std::move(childName), this);
  child->transform.SetLocalPosition(localPosition);
  child->transform.SetLocalRotation(localRotation);
  return *child;
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
  for (SceneObject* child : children) {
    if (child->name == childName) return child;
    if (SceneObject* found = child->FindChild(childName)) return found;
  }
  return nullptr;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
  if (!newParent) newParent = &Scene::Current().Root();
  if (newParent == parent) return;
  // IsWithin also counts the object itself, so this refuses both itself and its descendants as a
  // parent and keeps the tree free of cycles.
  if (newParent->IsWithin(*this)) throw std::invalid_argument(Path() + " cannot be put inside itself");

  // The world values must be read while the old parent is still in place, since they derive from
  // it.
  const Vec3 position = transform.Position();
  const Quat rotation = transform.Rotation();
  const Vec3 scale = transform.Scale();
  Detach();
  parent = newParent;
  parent->children.push_back(this);
  // The local values may stay the same, in which case the transform's setters would not mark the
  // world place as stale.
  transform.Invalidate();
  if (keep == Keep::WorldPose) {
    transform.SetPose(position, rotation);
    transform.SetScale(scale);
  }
  RefreshActivity();
  for (Component* component : ComponentsBelow()) component->Call(&Component::OnRearranged);
}

void SceneObject::SetSiblingIndex(int index) {
  Detach();
  auto& siblings = parent->children;
  // The index counts the siblings without this object. Moving A in A, B, C to index 2 leaves B, C
  // after Detach and then gives B, C, A; an index of 9 is clamped to the same place.
  siblings.insert(siblings.begin() + std::clamp<ptrdiff_t>(index, 0, std::ssize(siblings)), this);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void SceneObject::SetActive(bool active) {
  isActiveSelf = active;
  RefreshActivity();
}

void SceneObject::SetLayer(Layer newLayer) {
  if (std::exchange(layer, newLayer) == newLayer) return;
  // Walks a copy, because a callback may add components to this object.
  for (Component* component : std::vector(components)) component->Call(&Component::OnRearranged);
}

void SceneObject::SetLayerWithChildren(Layer newLayer) {
  SetLayer(newLayer);
  for (SceneObject* child : std::vector(children)) child->SetLayerWithChildren(newLayer);
}

void SceneObject::Destroy() {
  if (!parent) throw std::logic_error("the root of a scene cannot be destroyed");
  // The queue holds a Ref, so an object queued twice reads as empty once the first entry has
  // deleted it.
  Scene::Current().doomedObjects.emplace_back(this);
}

void SceneObject::KeepAcrossScenes() { SetParent(Scene::Current().keptRoot.get()); }

std::string SceneObject::Path() const { return parent && parent->parent ? parent->Path() + "/" + name : name; }

void SceneObject::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(Path() + " has no " + TypeName(type));
}

std::vector<Component*> SceneObject::ComponentsBelow() const {
  std::vector<Component*> all;
  CollectComponents(all);
  return all;
}

void SceneObject::CollectComponents(std::vector<Component*>& all) const {
  all.insert(all.end(), components.begin(), components.end());
  for (const SceneObject* child : children) child->CollectComponents(all);
}

// All flags change before any callback runs, so a callback sees a settled tree and may switch it again.
void SceneObject::RefreshActivity() {
  std::vector<Component*> changed;
  SpreadActivity(changed);
  for (Component* component : changed) component->Settle();
}

void SceneObject::SpreadActivity(std::vector<Component*>& changed) {
  // Reads the parent's cached flag, so a parent must be updated before its children.
  const bool active = isActiveSelf && !isHeld && (!parent || parent->isActive);
  // An unchanged flag ends the descent, since nothing below depends on anything else that changed
  // here.
  if (std::exchange(isActive, active) == active) return;
  for (Component* component : components) {
    if (!active) component->StopAllRoutines();
    changed.push_back(component);
  }
  for (SceneObject* child : children) child->SpreadActivity(changed);
}

void SceneObject::Detach() {
  if (parent) std::erase(parent->children, this);
}

void SceneObject::ExpireTree() {
  // The whole tree expires before any of it is deleted, so no Ref can lead to a partly destroyed
  // object.
  Expire();
  transform.Expire();
  for (Component* component : components) component->Expire();
  for (SceneObject* child : children) child->ExpireTree();
}

}  // namespace quillory
