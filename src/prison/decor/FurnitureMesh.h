#pragma once

#include "engine/input/PressListener.h"
#include "engine/scene/Component.h"

namespace quillory {

class Collider;

/// Beside the collider of a piece of decor: whether a finger is down on it.
class FurnitureMesh : public Component, public PressListener {
 public:
  Link<Collider> myCollider;
  bool isMouseDown = false;

 private:
  void OnPressStart() override { isMouseDown = true; }
  void OnPressEnd() override { isMouseDown = false; }
};

}  // namespace quillory
