#pragma once

#include <vector>

#include "engine/render/Model.h"
#include "engine/scene/Component.h"

namespace quillory {

/// Draws a model at its object, on the object's layer.
class MeshRenderer : public Component {
 public:
  explicit MeshRenderer(Model shown = {});

  const Model& GetModel() const { return model; }
  void SetModel(Model shown);
  /// The material of one part, from now on this renderer's own to change.
  Material& OwnMaterial(size_t part = 0);

  /// Makes the vertices follow these transforms, from the pose that they have now.
  void SetBones(std::vector<Ref<Transform>> joints);

  Bounds WorldBounds() const;
  /// Whether it is running and within the live camera's view. Answers without a screen too.
  bool IsVisible() const;

  Color tint;
  bool castsShadow = true;

 private:
  Model model;
};

}  // namespace quillory
