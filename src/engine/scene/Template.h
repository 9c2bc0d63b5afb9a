#pragma once

#include <functional>
#include <string>

#include "engine/math/Math.h"

namespace quillory {

class SceneObject;

/// The recipe for an object that is copied at run time. A copy is built whole, and then wakes at once.
class Template {
 public:
  using Builder = std::function<void(SceneObject&)>;

  Template() = default;
  Template(std::string objectName, Builder builder) : name(std::move(objectName)), build(std::move(builder)) {}

  /// A copy at the origin of `parent`; null means the top of the scene.
  SceneObject& Instantiate(SceneObject* parent = nullptr) const;
  /// A copy at a place in the world.
  SceneObject& Instantiate(Vec3 position, Quat rotation, SceneObject* parent = nullptr) const;

  const std::string& Name() const { return name; }
  explicit operator bool() const { return build != nullptr; }

 private:
  std::string name;
  Builder build;
};

}  // namespace quillory
