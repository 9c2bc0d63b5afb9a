#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace quillory {

class Canvas;
class UICanvas;

/// Tells the player, after the chest's cut-scene, that the warehouse is open. Closing it gives the game back.
class WarehouseCanvasUI : public Component {
 public:
  Link<UICanvas> uiCanvas;
  /// Stay on while the opened chest switches the other canvases off: the panel's own.
  std::vector<Ref<Canvas>> popUpCanvas;

  /// For the close button.
  void HideUI();
  void ActivateDecorateTutorialCards() const;
};

}  // namespace quillory
