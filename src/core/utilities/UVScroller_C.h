#pragma once

#include "engine/scene/Component.h"

namespace quillory {

/// Slides the texture across the model on its object.
class UVScroller_C : public Component {
 public:
  float scrollSpeed = 1;
  /// Texture widths and heights a second, at speed 1.
  float MainoffsetX = 0;
  float MainoffsetY = 0;

 private:
  void OnFrame() override;
};

}  // namespace quillory
