/*
 * Makes copies by adding a child and handing it to Scene::Build, which holds it inactive until the
 * builder has filled it.
 */
#include "engine/scene/Template.h"

#include <stdexcept>

#include "engine/scene/Scene.h"

namespace quillory {

SceneObject& Template::Instantiate(SceneObject* parent) const {
  if (!build) throw std::logic_error("copied an empty template");
  SceneObject& copy = (parent ? *parent : Scene::Current().Root()).AddChild(name);
  copy.SetLayer({});
  Scene::Build(copy, build);
  return copy;
}

SceneObject& Template::Instantiate(Vec3 position, Quat rotation, SceneObject* parent) const {
  if (!build) throw std::logic_error("copied an empty template");
  // The pose is set inside the wrapped builder, so that components wake with the copy already in
  // place.
  const Template placed(name, [&](SceneObject& copy) {
    build(copy);
    copy.transform.SetPose(position, rotation);
  });
  return placed.Instantiate(parent);
}

}  // namespace quillory
