#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace quillory {

/// Hides `target` while any of `others` is shown, and shows it again when none is: a game's own controls and advice
/// make room for its result.
class GivesWay : public Component {
 public:
  Ref<SceneObject> target;
  std::vector<Ref<SceneObject>> others;

 private:
  void OnLateFrame() override;
};

}  // namespace quillory
