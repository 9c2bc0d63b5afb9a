#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace quillory {

/// Puts a copy of a template wherever another object has a child. The copies become its own object's children.
class InstantiateAtChildPositions : public Component {
 public:
  Ref<Transform> targetParentTransform;
  Template objectToInstantiate;

  void InstantiateObjects() const;
};

}  // namespace quillory
