#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace quillory {

class Button;
class UICanvas;

/// The panel of a board in the cell, which stops play while it is read.
class BoardCanvas : public Component {
 public:
  Link<UICanvas> uiCanvas;
  Link<Button> closeBtn;

  bool IsOpen() const;
  /// Play goes on, and the ray looks again.
  void OnCloseClicked();

 protected:
  explicit BoardCanvas(std::string closedEventName) : closedEvent(std::move(closedEventName)) {}

  void OnStart() override;

 private:
  std::string closedEvent;
};

}  // namespace quillory
