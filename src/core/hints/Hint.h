#pragma once

#include "engine/scene/Component.h"

namespace quillory {

class Label;
class UICanvas;

/// One of the places on the screen where `HintCanvas` shows a text.
class Hint : public Component {
 public:
  Link<SceneObject> hintCanvasGO;  ///< Active while the hint shows.
  Link<UICanvas> uiCanvas;
  Link<Label> hintText;
};

}  // namespace quillory
