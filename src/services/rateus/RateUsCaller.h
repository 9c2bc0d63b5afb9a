#pragma once

#include "engine/scene/Component.h"

namespace quillory {

class RateUsCaller : public Component {
 public:
  Ref<SceneObject> RateUsPanel;

  /// Hides its own object instead when the panel was answered before.
  void ShowRateUsPanel();
};

}  // namespace quillory
