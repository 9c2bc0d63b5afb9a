#pragma once

#include "engine/scene/Component.h"

namespace quillory {

class UICanvas;

/// Cards that explain something the first time it comes up. Showing this object opens them, after `openDelay`, as a
/// modal panel that pauses play; their OK button closes them and hides this object again.
class FirstTimeCards : public Component {
 public:
  Link<UICanvas> uiCanvas;  ///< Of the panel, which is not below this object.
  float openDelay = 0;      ///< Real seconds, for the hints of what brought the cards up to be read first.

  /// For the OK button.
  void OnOKClicked();

 private:
  void OnEnable() override { StartRoutine(Open()); }

  Routine Open();

  bool isOpen = false;
};

}  // namespace quillory
