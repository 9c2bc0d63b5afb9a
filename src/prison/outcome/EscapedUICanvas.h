#pragma once

#include "engine/scene/Component.h"

namespace quillory {

class Button;
class Label;
class UICanvas;

/// The run is won: it shows how long it took, and closing it starts the next one from a fresh tunnel.
class EscapedUICanvas : public Component {
 public:
  Link<UICanvas> uiCanvas;
  Link<Button> closeBtn;
  Link<Label> escapeTimeText;

  /// Before the panel opens.
  void Init();
  bool IsOpen() const;
  void OnCloseClicked();

 private:
  void OnStart() override;
};

}  // namespace quillory
