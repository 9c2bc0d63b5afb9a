#pragma once

#include <vector>

#include "art/tools/ToolModel.h"
#include "engine/scene/SceneObject.h"

namespace quillory {

class Animator;

/// The player's arms as they hold a tool.
struct ToolRig {
  Ref<SceneObject> object;
  /// On `object`. It sways in "Idle" and swings once in "ToolUse", with the tool that the parameter "Tool" numbers.
  Ref<Animator> animator;
  Ref<SceneObject> arms;
  Ref<Transform> toolPlace;
};

/// `view` is the camera that draws it, and it takes its layer.
ToolRig BuildToolRig(SceneObject& view, const std::vector<ToolModel>& tools);

}  // namespace quillory
