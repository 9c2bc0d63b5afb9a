#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace quillory {

class ScrollView;

/// Shows the entries of a list four at a time, by the quarter that it is scrolled to, and hides those after them.
class ScrollVisibilityController : public Component {
 public:
  Link<ScrollView> scrollRect;

 private:
  void OnStart() override;

  void UpdateVisibility(float position) const;

  std::vector<Ref<SceneObject>> images;
};

}  // namespace quillory
