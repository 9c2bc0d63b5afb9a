#pragma once

#include "engine/scene/Component.h"

namespace quillory {

/// Keeps its object's forward axis on a target: the arrest camera follows the guard as he runs in.
class KeepInView : public Component {
 public:
  Link<Transform> target;

 private:
  void OnLateFrame() override { transform.LookAt(target->Position()); }
};

}  // namespace quillory
