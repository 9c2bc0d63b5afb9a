#include "engine/scene/Scene.h"

#include <stdexcept>

#include "engine/time/Scheduler.h"

namespace quillory {
namespace {

constexpr float kLoadedProgress = 0.9f;

}  // namespace

Scene::Scene() : keptRoot(new SceneObject("Kept", nullptr)), root(new SceneObject("", nullptr)) {}

Ref<SceneLoad> Scene::LoadAsync(size_t index) {
  if (index >= definitions.size()) throw std::out_of_range("there is no scene " + std::to_string(index));
  load = std::make_unique<SceneLoad>();
  load->index = index;
  return *load;
}

void Scene::Build(SceneObject& top, const std::function<void(SceneObject&)>& build) {
  top.isHeld = true;
  top.RefreshActivity();
  Guarded(top, [&] { build(top); });
  top.isHeld = false;

  // A copy made while a scene is being built may still be wired by that scene.
  bool isNested = false;
  for (const SceneObject* above = top.parent; above; above = above->parent) isNested |= above->isHeld;
  if (!isNested) {
    for (Component* component : top.ComponentsBelow()) component->ReportEmptyLinks();
  }
  top.RefreshActivity();
}

void Scene::Open(std::vector<SceneDefinition> scenes, size_t first) {
  definitions = std::move(scenes);
  if (!definitions.empty()) Switch(first);
}

void Scene::Close() { Empty(Roots()); }

void Scene::StartNewComponents() {
  while (!unstarted.empty()) {
    for (const Ref<Component>& component : std::exchange(unstarted, {})) {
      if (!component || !component->isRunning || std::exchange(component->hasStarted, true)) continue;
      component->Call(&Component::OnStart);
      for (Callers* callers : {&steppers, &framers, &lateFramers}) callers->push_back(component);
    }
  }
}

void Scene::Run(Callers& callers, void (Component::*callback)()) {
  StartNewComponents();
  // By index, for a callback that pauses the app starts new components, which join the list.
  for (size_t i = 0, count = callers.size(); i < count; ++i) {
    Component* component = callers[i].Get();
    if (!component || !component->isRunning) continue;
    component->Call(callback);
    if (!std::exchange(component->wantsCall, true)) callers[i] = nullptr;
  }
  std::erase(callers, nullptr);
}

void Scene::Tell(void (Component::*callback)(bool), bool state) {
  // What has not started has not loaded its saved data, and would save emptiness over it.
  StartNewComponents();
  for (Component* component : ActiveComponents()) {
    Guarded(*component, [&] { (component->*callback)(state); });
  }
}

std::vector<Component*> Scene::ActiveComponents() const {
  std::vector<Component*> all;
  for (const SceneObject* top : Roots()) top->CollectComponents(all);
  std::erase_if(all, [](const Component* component) { return !component->object.IsActive(); });
  return all;
}

void Scene::EndFrame() {
  DestroyDoomed();
  if (!load) return;
  if (std::exchange(load->progress, kLoadedProgress) == kLoadedProgress && load->allowActivation) {
    Switch(std::exchange(load, nullptr)->index);
    // The frame is drawn next, and shows the new scene as its start steps leave it, not as it was built.
    StartNewComponents();
  }
}

void Scene::DestroyDoomed() {
  while (!doomedObjects.empty() || !doomedComponents.empty()) {
    for (const Ref<Component>& doomed : std::exchange(doomedComponents, {})) {
      if (!doomed) continue;
      const std::unique_ptr<Component> component(doomed.Get());
      component->Finish();
      std::erase(component->object.components, component.get());
      component->Expire();
      Service<Scheduler>().FreeEndedRoutines();
    }
    DestroyTogether(std::exchange(doomedObjects, {}));
  }
}

// In three rounds, so that the callbacks of one object can still reach the others.
void Scene::DestroyTogether(const std::vector<Ref<SceneObject>>& tops) {
  for (const auto& top : tops) {
    if (!top) continue;
    top->isHeld = true;
    top->RefreshActivity();
  }
  for (const auto& top : tops) {
    if (!top) continue;
    for (Component* component : top->ComponentsBelow()) component->Finish();
  }
  for (const auto& top : tops) {
    const std::unique_ptr<SceneObject> object(top.Get());
    if (!object) continue;
    object->Detach();
    object->ExpireTree();
    Service<Scheduler>().FreeEndedRoutines();
  }
}

void Scene::Empty(const std::vector<SceneObject*>& parents) {
  for (const SceneObject* parent : parents) {
    doomedComponents.insert(doomedComponents.end(), parent->components.begin(), parent->components.end());
  }
  while (true) {
    DestroyDoomed();
    std::vector<Ref<SceneObject>> tops;
    for (const SceneObject* parent : parents) tops.insert(tops.end(), parent->children.begin(), parent->children.end());
    if (tops.empty()) return;
    DestroyTogether(tops);
  }
}

void Scene::Switch(size_t index) {
  const SceneDefinition& next = definitions.at(index);
  Empty({root.get()});
  root->name = next.name;
  Build(*root, next.build);
}

}  // namespace quillory
