#pragma once

#include "engine/scene/Component.h"

namespace quillory {

/// Raises the player's arms into view to meet the tool, in the grip of its tier, and drops them once it has left.
/// It stands beside the tool's animator.
class ToolArms : public Component {
 public:
  Link<SceneObject> arms;
  Vec3 lowered;              ///< The object's local position with the arms out of view.
  float moveSeconds = 0.3f;  ///< Longer than the tool's own move, and the tool arrives before the hand.

 private:
  void OnEnable() override { raised = 0; }
  void OnFrame() override;

  float raised = 0;  ///< 0 to 1.
};

}  // namespace quillory
