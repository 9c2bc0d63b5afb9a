#pragma once

#include "core/interaction/TapInteractable.h"

namespace quillory {

class UICanvas;

/// Something in the world that a tap reads: the ladder and the cell's boards. The tap fills its panel and opens it
/// over a hidden HUD, with the ray off until the panel closes.
class BoardInteractable : public TapInteractable {
 public:
  bool pausesPlay = true;     ///< Time stands still while the panel is open.
  bool playsTapSound = true;  ///< Besides the haptic pulse.

 private:
  void OnInteracted() final;

  /// Null while the panel is not built yet.
  virtual UICanvas* Panel() const = 0;
  /// Before the panel opens.
  virtual void FillPanel() = 0;
};

}  // namespace quillory
